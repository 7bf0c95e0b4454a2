/*
 * Projects world points to pixels, turns pixels back into rays and checks which camera counts as
 * the main one. The expected pixels depend on the display's size and the camera's viewport, the
 * rays are tested with several kinds of lens, and the main camera is asked for again as others are
 * switched off or destroyed.
 */
#include "engine/render/camera.h"

#include "engine/platform/display.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, CountsPixelsFromTheTopLeftOfItsViewport) {
    LoadScene(
        R"(<object name="Eye" position="0 0 10" lookAt="0 0 0"><Camera fieldOfView="90" viewport=".5 0 .5 .5"/></object>)");
    const Camera& camera = Get<Camera>("Eye");

    // The viewport is the upper right quarter of a 1280 by 720 display, so its middle is at 960,
    // 180. The third value is the depth. At depth 10 a field of view of 90 degrees shows 10 units
    // above the middle in 180 pixels, so 5 units to the right are 90 pixels, which gives 1050.
    EXPECT_LT(glm::distance(camera.WorldToScreen({0, 0, 0}), Vec3(960, 180, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToScreen({5, 10, 0}), Vec3(1050, 0, 10)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 0, 11}).x, -1000) << "behind the camera";
}

TEST_F(CameraTest, ARayThroughAPixelMeetsWhatIsShownThere) {
    Display::Current().SetSize(1024, 768);
    for (std::string lens : {"", R"(orthographic="true")", R"(minAspect="2" viewport=".1 .2 .6 .7")"}) {
        LoadScene(R"(<object name="Eye" position="4 6 9" lookAt="0 1 0"><Camera )" + lens + "/></object>");
        const Vec3 point(2, 0.5f, -1);
        const Ray ray = Camera::Main()->RayThrough(Vec2(Camera::Main()->WorldToScreen(point)));
        // The cross product is zero exactly when the point lies on the line of the ray.
        EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 0.001f) << lens;
    }
}

TEST_F(CameraTest, TheMainOneIsTheLowestThatRunsOutsideTheInterface) {
    // The third camera sits below a ModelView in a Canvas. It is not chosen even when no other
    // camera is left.
    LoadScene(R"(<object name="Overlay"><Camera order="2"/></object>
                 <object name="World"><Camera order="1"/></object>
                 <object><Canvas/><object size="100"><ModelView/><object><Camera/></object></object></object>)");
    EXPECT_EQ(Camera::Main()->Self().name, "World");
    Find("World").SetActive(false);
    EXPECT_EQ(Camera::Main()->Self().name, "Overlay");
    Find("Overlay").Destroy();
    RunFrames();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace quarn

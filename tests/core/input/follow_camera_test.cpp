/*
 * Places cameras and a model through scene XML, drives them with axes, mouse movement and screen
 * sizes, and compares the resulting positions and angles with values worked out by hand. Most
 * tests go through Follow, which loads an object named Eye and runs one frame so that the camera
 * has already been placed. Tests of remembered views call Restart and load the same XML again, so
 * that a stored value has to win over the one in the XML.
 */
#include "core/input/follow_camera.h"

#include "core/core_types.h"
#include "core/input/input_manager.h"
#include "core/input/rotate_by_cursor_speed.h"
#include "engine/input/input.h"
#include "engine/math.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

class FollowCameraTest : public EngineTest {
protected:
    FollowCameraTest() { RegisterCoreTypes(); }

    // The reference belongs to the loaded scene, so it has to be fetched anew after Restart.
    FollowCamera& Follow(const std::string& component, const std::string& others = "") {
        LoadScene(R"(<object name="Eye"><Camera/>)" + component + "</object>" + others);
        RunFrames();
        return Get<FollowCamera>("Eye");
    }

    float DistanceFrom(Vec3 point) { return glm::distance(Find("Eye").Position(), point); }
};

TEST_F(FollowCameraTest, StandsBehindItsTargetAndLooksAtIt) {
    Follow(R"(<FollowCamera target="Hero" targetOffset="0 1 0" xRotation="30" useTargetYRotation="true" zoomDistance="4"
                            dontSmoothFollow="true" dontSmoothLookAt="true"/>)",
           R"(<object name="Hero" position="10 0 0" rotation="0 90 0"/>)");
    // The hero faces +X, so behind is -X. At a pitch of 30 degrees a distance of 4 is 4 * cos 30 =
    // 3.464 back and 4 * sin 30 = 2 up, added to the offset of 1.
    EXPECT_LT(DistanceFrom({10 - 3.464f, 3, 0}), 0.01f);
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen({10, 1, 0})), Vec2(640, 360)), 0.1f);
}

TEST_F(FollowCameraTest, EasesInButNeverOvershoots) {
    Follow(R"(<FollowCamera damping="6"/>)");
    EXPECT_LT(DistanceFrom({0, 0, -1}), 0.01f);
    // The first frame covered a tenth of the 10 units. Here 6 * 0.2 = 1.2 exceeds the whole way
    // left, so the step has to be capped to end at -10 and not beyond.
    engine->Step(0.2f);
    EXPECT_LT(DistanceFrom({0, 0, -10}), 0.01f);
}

TEST_F(FollowCameraTest, ZoomsByTheShapeOfTheScreen) {
    const FollowCamera& camera = Follow(R"(<FollowCamera zoomByAspectRatio="true"/>)");
    // The zoom goes by proportion: 16:9, 16:10 and 4:3 each have their own, and 2:1, which is none
    // of these, gets the same 5.5 as 4:3.
    const std::tuple<int, int, float> cases[] = {
        {1920, 1080, 0.0001f}, {1280, 800, 1.75f}, {1024, 768, 5.5f}, {2000, 1000, 5.5f}};
    for (auto [width, height, zoom] : cases) {
        Display::Current().SetSize(width, height);
        RunFrames();
        EXPECT_EQ(camera.zoomDistance, zoom) << width << "x" << height;
    }
}

TEST_F(FollowCameraTest, SpringsInFrontOfTheNearestWall) {
    // The near box spans -6 to -4 and the far one has its front at -7. The far one is listed
    // first, so the nearest must be found by distance. The box that reports contact stands closer
    // still but does not stop the camera.
    Follow(R"(<FollowCamera enableWallHitSpring="true" dontSmoothFollow="true"/>)",
           R"(<object position="0 0 -8"><BoxVolume size="2"/></object>
              <object name="Near" position="0 0 -5"><BoxVolume size="2"/></object>
              <object position="0 0 -2"><BoxVolume size="1" reportsContact="true"/></object>)");
    EXPECT_LT(DistanceFrom({0, 0, -4}), 0.01f);
    Find("Near").SetActive(false);
    RunFrames();
    EXPECT_LT(DistanceFrom({0, 0, -7}), 0.01f);
}

TEST_F(FollowCameraTest, RemembersTheChosenSide) {
    const std::string camera = R"(<FollowCamera yRotation="5"/>)";
    EXPECT_EQ(Follow(camera).yRotation, 5);
    // Each press switches sides, from the initial 5 to 30 and then to -30. The second press starts
    // from the side restored after the restart.
    for (float yaw : {30, -30}) {
        Get<FollowCamera>("Eye").cameraBtnGo();
        EXPECT_EQ(Get<FollowCamera>("Eye").yRotation, yaw);
        Restart();
        EXPECT_EQ(Follow(camera).yRotation, yaw);
    }
}

TEST_F(FollowCameraTest, OrbitsWithinItsLimitsAndRemembersTheView) {
    const std::string controls = R"(<FollowCameraControls startXRotation="30" startZoomDistance="8" isSaveCamera="true"
                                      limitXRotation="true" minXRotation="10" maxXRotation="60"/>)";
    Follow(controls);
    for (const char* axis : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"})
        InputManager::SetAxis(axis, 1);
    RunFrames(11);
    Restart();

    // A frame's input is stored in the frame after it.
    const FollowCamera& camera = Follow(controls);
    // Ten of the 11 frames are stored, at 5 a frame: yaw goes from 0 to 50 and zoom from 8 to 58.
    // Pitch would go from 30 down to -20 and stops at its minimum of 10.
    EXPECT_EQ(Vec3(camera.xRotation, camera.yRotation, camera.zoomDistance), Vec3(10, 50, 58));
}

TEST_F(FollowCameraTest, OnADesktopTheMouseOrbitsSmoothlyAndAsFarAsItMoved) {
    platformSettings.kind = PlatformKind::Desktop;
    Restart();
    const FollowCamera& camera = Follow(R"(<FollowCameraControls rotationSpeed="1"/>)");
    Input::Current().FeedMouseMove({30, 0});
    RunFrames();
    // Raw, the 30 pixels would have turned it by 3 degrees at once.
    EXPECT_NEAR(camera.yRotation, 1, 1e-4f);
    // The eased steps must add up to the full 3 degrees, so smoothing loses no movement.
    RunSeconds(1);
    EXPECT_NEAR(camera.yRotation, 3, 0.01f);
}

TEST_F(FollowCameraTest, LetterboxesAndPillarboxes) {
    LoadScene(R"(<object name="Eye"><Camera/><ResponsiveCamera targetWidth="16" targetHeight="9"/></object>)");
    // 800x600 is narrower than 16:9 and uses 1.333 / 1.778 = 0.75 of the height, with 0.125 left
    // free on either side. 1200x600 is wider and uses 1.778 / 2 = 0.8889 of the width.
    for (auto [width, viewport] : {std::pair{800, Vec4(0, 0.125f, 1, 0.75f)}, {1200, Vec4(0.0556f, 0, 0.8889f, 1)}}) {
        Display::Current().SetSize(width, 600);
        RunFrames();
        EXPECT_LT(glm::distance(Get<Camera>("Eye").viewport, viewport), 0.001f) << width;
    }
}

TEST_F(FollowCameraTest, AModelTurnsOnlyWhileToldToAndCanBePutBack) {
    LoadScene(R"(<object name="Model" rotation="10 20 30"><RotateByCursorSpeed/></object>)");
    const auto offBy = [&](Vec3 angles) { return glm::distance(ToEulerDegrees(Find("Model").Rotation()), angles); };
    InputManager::SetAxis("Mouse X", 2);
    InputManager::SetAxis("Mouse Y", 1);
    // The axes are already set, so this frame would turn the model if it did not wait to be told.
    // One turning frame then adds 5 * 1 to the pitch and takes 5 * 2 from the yaw.
    RunFrames();
    Get<RotateByCursorSpeed>("Model").SetIsRotating(true);
    RunFrames();
    EXPECT_LT(offBy({15, 10, 30}), 0.01f);
    Get<RotateByCursorSpeed>("Model").ResetRotation();
    EXPECT_LT(offBy({10, 20, 30}), 0.01f);
}

}  // namespace
}  // namespace quarn

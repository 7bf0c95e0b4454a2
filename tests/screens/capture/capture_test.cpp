/*
 * Runs the icon capture on a tiny scene and reads back the PNG files it writes, then plays the
 * showcase scene with drags, taps and keys. The capture needs a window that presents frames; one
 * test supplies it and the other leaves it out to make the pictures fail to appear. In both cases
 * the scene, the camera and the clock must be found as they were.
 */
#include <filesystem>

#include "app/component_types.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "screens/capture/icon_capture_controller.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

class IconCaptureTest : public EngineTest {
protected:
    IconCaptureTest() {
        RegisterAllTypes();
        Display::Current().SetSize(64, 64);
        // The curtain stands between the camera and both models, so it would cover them if it were
        // not hidden. Counting from 4, Red becomes hero_4.png and Glass hero_5.png.
        LoadScene(R"(
            <object name="Eye" position="0 0 5" lookAt="0 0 0"><Camera orthographic="true" orthographicHalfHeight="1"/></object>
            <object name="Tool">
              <TransparentScreenCapture/>
              <IconCaptureController capturer="self" objects="Red, Glass" hiddenObjects="Curtain" iconFilename="hero"
                                     startNameCount="4" savePath=")" +
                  folder + R"("/>
            </object>
            <object name="Red"><Solid color="#FF0000" glow="1"/></object>
            <object name="Glass"><Solid color="#66CCFF80" glow="1"/></object>
            <object name="Curtain" position="0 0 2"><Solid size="3 3 1"/></object>)");
    }

    // Throws if the folder does not exist, so a capture that did not even create it fails the
    // test.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    void ExpectAllPutBack() {
        EXPECT_TRUE(Find("Curtain").IsActive());
        EXPECT_EQ(Get<Camera>("Eye").clear, ClearMode::Sky);
        EXPECT_EQ(Time().scale, 1);
    }

    // Has to be declared before "folder", which is built from its path.
    TempFolder icons;
    /// Made by the capture.
    const std::string folder = icons.path + "/heroes";
};

TEST_F(IconCaptureTest, WritesEachModelAloneWithItsTransparency) {
    Window window({.offscreen = true});
    Get<IconCaptureController>("Tool").Capture();
    // Frames are run and presented in turn, since a picture can only be taken from a frame that
    // was drawn.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        window.Present();
    }

    ASSERT_THAT(Files(), testing::UnorderedElementsAre("hero_4.png", "hero_5.png"));
    const Bitmap red = Bitmap::Load(folder + "/hero_4.png");
    EXPECT_EQ(red.Pixel(32, 32), (Color{1, 0, 0, 1}));
    EXPECT_EQ(red.Pixel(2, 2).a, 0);
    // The colour is stored multiplied by its alpha: #66CCFF80 is 0.4, 0.8, 1.0 at about half
    // opacity, which gives 0.2, 0.4, 0.5.
    const Color glass = Bitmap::Load(folder + "/hero_5.png").Pixel(32, 32);
    EXPECT_LT(glm::distance(Vec4(glass.r, glass.g, glass.b, glass.a), Vec4(0.2f, 0.4f, 0.5f, 0.5f)), 0.02f);
    ExpectAllPutBack();
}

TEST_F(IconCaptureTest, APictureThatNeverAppearsEndsTheRunWithAnError) {
    const LogRecorder errors(LogLevel::Error);
    std::filesystem::create_directory(folder);
    // A leftover with the name the capture waits for must not be taken for the new picture; it has
    // to be gone at the end.
    ReplaceFile(folder + "/hero_4.png.blk", "left by an earlier run");
    Get<IconCaptureController>("Tool").Capture();
    RunSeconds(20);

    // Exactly one error: the run stops at the first picture and does not go on to wait for the
    // second.
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("hero_4.png.blk never appeared")));
    EXPECT_THAT(Files(), testing::IsEmpty());
    ExpectAllPutBack();
}

using ShowcaseTest = GameTest;

TEST_F(ShowcaseTest, ItsControlsDriveItsCamerasAndModels) {
    const LogRecorder log;
    // The first drag turns the camera, the second moves the stick that logs "hAxis", and the tap
    // hits the jump button.
    Play("# options --scene showcase\nwait 0.1\ndrag 700 300 900 300\ndrag 160 560 220 560\ntap 1140 570\nwait 0.1");
    EXPECT_LT(Find("OrbitCamera").Position().x, -3);
    EXPECT_TRUE(log.Has("hAxis"));
    EXPECT_TRUE(log.Has("Press Jump"));

    Play("tap Fade a list in\nuntil 1 Nothing fills this list\nwait 0.3\ntap Fade it out\nwait 0.3");
    EXPECT_FALSE(player->CanRead("Nothing fills this list"));

    Play("tap Other camera\nwait 0.1\nkey D\nkey D\nkey A\ndrag 600 300 900 300\nwait 2");
    EXPECT_EQ(Find("Line").Position().x, -2);
    EXPECT_GT(std::abs(Find("ParadeCamera").Position().x), 1);
    // Dragging may change the angle but not the distance, so the camera stays on a sphere of
    // radius 7.4 around the origin.
    EXPECT_NEAR(glm::length(Find("ParadeCamera").Position()), 7.4f, 0.01f);
}

}  // namespace
}  // namespace quarn

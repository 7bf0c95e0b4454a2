/*
 * Exercises the static InputManager from both ends: touches on on-screen buttons, joysticks and
 * swipe areas write virtual axes and buttons, while on a desktop keys and the mouse are read
 * instead. The tests inject fingers, keys or mouse movement, run frames, and read the axes back
 * raw or smoothed. Frame counts matter, since buttons report with a delay and a smoothed axis
 * moves on from frame to frame.
 */
#include "core/input/input_manager.h"

#include "core/core_types.h"
#include "support/pointer_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class VirtualInput : public PointerTest {
protected:
    VirtualInput() { RegisterCoreTypes(); }

    static std::pair<float, float> Axes() {
        return {InputManager::GetAxis("Horizontal"), InputManager::GetAxis("Vertical")};
    }
};

TEST_F(VirtualInput, AButtonReportsItsPressAndReleaseOneFrameLate) {
    LoadCanvas("<object size='100'><MobileInputButton keyName='Jump'/><TestInputScript/></object>");
    LogRecorder log;
    Touch(Finger::Down, {640, 360});
    // A second finger on the held button adds no second press. Lifting the first one at (0, 0),
    // far off the button, still releases it.
    Touch(Finger::Down, {650, 360}, 2);
    RunFrames();
    Touch(Finger::Up, {0, 0});
    RunFrames(3);
    EXPECT_THAT(log.lines, ElementsAre("Hold Jump", "Press Jump", "Hold Jump", "Hold Jump", "Release Jump"));

    log.lines.clear();
    TapAt({640, 360});
    InputManager::SetAxis("Vertical", -0.25f);
    RunFrames();
    EXPECT_THAT(log.lines, ElementsAre("Press Jump", "Release Jump", "vAxis -0.25"));
    // A raw reading gives only the direction, so -0.25 becomes -1. An axis that nobody has written
    // reads 0.
    EXPECT_EQ(InputManager::GetAxis("Vertical", true), -1);
    EXPECT_EQ(InputManager::GetAxis("Never written", true), 0);
}

TEST_F(VirtualInput, ADesktopReadsKeysThroughTheFirstSettings) {
    // Destroys the old engine first; the assignment alone would build the new one while the old
    // one still exists.
    engine.reset();
    engine = std::make_unique<Engine>(PlatformSettings{dataFolder.path, PlatformKind::Desktop}, "content");
    PressKey("Space");
    EXPECT_TRUE(InputManager::GetButtonDown("Jump"));

    // Jump is listed twice in each scene and the later key, J or K, counts over X. Of the two
    // managers the first one loaded stays in charge, so J works and K does not, and the default
    // Space no longer does.
    for (std::string key : {"J", "K"})
        LoadScene(
            "<object><InputSettingManager><settings><setting keyName='Jump' keyCode='X'/>"
            "<setting keyName='Jump' keyCode='" +
            key + "'/></settings></InputSettingManager></object>");
    for (std::string key : {"Space", "X", "K", "J"}) {
        PressKey(key);
        EXPECT_EQ(InputManager::GetButtonDown("Jump"), key == "J") << key;
    }

    Input::Current().FeedKey("Left", true);
    RunFrames();
    EXPECT_EQ(InputManager::GetAxis("Horizontal", true), -1);
    // The key is still held, but now only virtual axes are read, and none has been written.
    InputManager::SetUseMobileInputOnNonMobile(true);
    EXPECT_EQ(InputManager::GetAxis("Horizontal", true), 0);
}

TEST_F(VirtualInput, ADesktopAxisEasesTowardsItsRawValueAndComesToRest) {
    platformSettings.kind = PlatformKind::Desktop;
    Restart();
    // Each is read every frame, raw and smoothed.
    std::vector<std::pair<float, float>> horizontal, mouse;
    const auto readFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            for (auto [name, readings] : {std::pair{"Horizontal", &horizontal}, {"Mouse X", &mouse}})
                readings->emplace_back(InputManager::GetAxis(name, true), InputManager::GetAxis(name));
        }
    };
    // Reads once before any input, because an axis that was not read lately jumps to its value
    // instead of easing.
    readFor(1);
    Input::Current().FeedKey("Left", true);
    Input::Current().FeedMouseMove({30, 0});
    readFor(1);
    EXPECT_EQ(horizontal.back().first, -1);
    EXPECT_NEAR(horizontal.back().second, -1.0f / 3, 1e-5f);
    EXPECT_EQ(mouse.back().first, 3);
    EXPECT_NEAR(mouse.back().second, 1, 1e-5f);
    // Reading it again in the same frame moves it no further.
    EXPECT_NEAR(InputManager::GetAxis("Horizontal"), -1.0f / 3, 1e-5f);

    readFor(20);
    // Exact equality is meant here: the axis has to arrive at -1 and not just come near it.
    EXPECT_EQ(horizontal.back().second, -1);
    EXPECT_EQ(mouse.back().second, 0);
    float turned = 0;
    for (auto [raw, smoothed] : mouse)
        turned += smoothed;
    // The raw mouse axis gave 3 in a single frame. The smoothed readings spread this over several
    // frames but keep the total.
    EXPECT_NEAR(turned, 3, 0.01f);

    Input::Current().FeedKey("Left", false);
    readFor(20);
    EXPECT_EQ(horizontal.back().second, 0);

    // An axis that was last read long ago catches up at once.
    Input::Current().FeedKey("Right", true);
    RunSeconds(1);
    EXPECT_EQ(InputManager::GetAxis("Horizontal"), 1);
}

TEST_F(VirtualInput, TheJoystickCentresUnderTheFingerAndStopsAtItsRange) {
    LoadCanvas(R"(
        <object><MobileMovementJoystick movementBackground="Ring" movementController="Knob"/>
          <object name="Ring" size="100"/><object name="Knob" size="20"/>
        </object>)");
    // Rounds to whole pixels so that positions can be compared exactly.
    const auto centerOf = [&](const char* name) { return glm::round(Rect::Of(Find(name)).ScreenPosition()); };
    Touch(Finger::Down, {200, 400});
    // The range is 150 pixels: 75 up the screen gives 0.5, and 300 to the right is cut to 1, with
    // the knob held at 200 + 150 = 350.
    Touch(Finger::Move, {200, 325});
    EXPECT_EQ(Axes(), std::pair(0.0f, 0.5f));
    Touch(Finger::Move, {500, 400});
    EXPECT_EQ(Axes(), std::pair(1.0f, 0.0f));
    EXPECT_EQ(centerOf("Ring"), Vec2(200, 400));
    EXPECT_EQ(centerOf("Knob"), Vec2(350, 400));

    Touch(Finger::Up, {500, 400});
    EXPECT_EQ(Axes(), std::pair(0.0f, 0.0f));
    EXPECT_EQ(centerOf("Ring"), Vec2(640, 360));
    EXPECT_EQ(centerOf("Knob"), Vec2(640, 360));
}

TEST_F(VirtualInput, OneFingerSwipesAndTwoPinch) {
    LoadCanvas("<object><MobileSwipeArea xSensitivity='0.5'/><MobilePinchArea/><MobileSwipeAndPinchArea/></object>");
    const auto readings = [] { return std::pair(Axes().first, InputManager::GetAxis("Mouse ScrollWheel")); };
    const auto nothing = std::pair(0.0f, 0.0f);

    Touch(Finger::Down, {100, 100});
    Touch(Finger::Move, {112, 100});
    // The finger moved 12 pixels, times the sensitivity of 0.5.
    EXPECT_EQ(readings(), std::pair(6.0f, 0.0f));
    Touch(Finger::Down, {312, 100}, 2);
    // The fingers close in from 200 to 190 pixels apart, which reads as 10, and the swipe axis
    // stays at 0 while both are down.
    Touch(Finger::Move, {122, 100});
    EXPECT_EQ(readings(), std::pair(0.0f, 10.0f));

    // The finger that stays takes over the swipe, with no leap to where it is.
    Touch(Finger::Up, {122, 100});
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(readings(), nothing) << frame;
        RunFrames();
    }
    Touch(Finger::Move, {302, 100}, 2);
    // From 312 to 302 is -10 pixels, halved to -5. The release below happens at 292, and that last
    // distance is not counted.
    EXPECT_EQ(readings(), std::pair(-5.0f, 0.0f));
    Touch(Finger::Up, {292, 100}, 2);
    EXPECT_EQ(readings(), nothing);
}

}  // namespace
}  // namespace quarn

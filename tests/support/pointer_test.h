// A fixture that works a small interface with real pointer and key events.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace quarn {

class PointerTest : public EngineTest {
protected:
    using Finger = TouchChange::Kind;

    /// Loads these objects under a canvas, and runs a frame.
    void LoadCanvas(const std::string& xml) {
        LoadScene(R"(<object name="Canvas"><Canvas/>)" + xml + "</object>");
        RunFrames();
    }

    void Touch(Finger kind, Vec2 pixel, int finger = 1) {
        Input::Current().FeedTouch(finger, kind, pixel);
        RunFrames();
    }

    /// With the mouse, down and up within one frame.
    void TapAt(Vec2 pixel) {
        Input::Current().FeedMouseMove(pixel);
        for (bool down : {true, false})
            Input::Current().FeedMouseButton(MouseButton::Left, down);
        RunFrames();
    }
    void Tap(const std::string& path) { TapAt(Rect::Of(Find(path)).ScreenBox().Center()); }

    void PressKey(const std::string& name) {
        for (bool down : {true, false})
            Input::Current().FeedKey(name, down);
        RunFrames();
    }

    void Type(const std::string& text) {
        Input::Current().FeedText(text);
        RunFrames();
    }

    /// Left, top, width and height, to the nearest pixel.
    std::array<int, 4> PixelsOf(const std::string& path) {
        const Box box = Rect::Of(Find(path)).ScreenBox();
        const Vec4 rounded = glm::round(Vec4(box.min, box.Size()));
        return {int(rounded.x), int(rounded.y), int(rounded.z), int(rounded.w)};
    }
};

}  // namespace quarn

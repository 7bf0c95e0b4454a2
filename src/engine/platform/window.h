// The game's window: it feeds `Input`, carries out what `Display` asks, and shows the frames.
// Make it after the engine and end it before. A frame is `PollEvents`, `Engine::Step(WaitForFrame())`, `Present`.
#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace quarn {

struct WindowSettings {
    std::string title;
    /// Needs no display and takes no input; its picture is as large as `Display` says.
    bool offscreen = false;
    /// Without it a request for the full screen gives a resizable window.
    bool allowFullScreen = false;
};

class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Closing the window quits the platform.
    void PollEvents();
    /// Sleeps until the display is due another frame, and answers the seconds since the last one.
    float WaitForFrame();
    /// Draws the world as it is now, unless the window is minimised, and writes the captures that were asked for.
    void Present();
    /// Draws the world as it is now, without showing it.
    Bitmap Screenshot();

private:
    struct State;

    void Draw();
    void FollowDisplay();

    std::unique_ptr<State> state;
};

}  // namespace quarn

#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/window_events.h"
#include "engine/render/frame_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_input.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once it is unloaded, what its globals held reads as leaks of no library, which
// could only be suppressed together with our own.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL leaves the desktop's message bus open on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// The leak check's record of the drivers' thread-local blocks goes wrong with this C library, and the check then fails
// with a fault of its own. Nothing of the game's lives in those blocks.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace quarn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int fallbackRefreshRate = 60;
/// After a stall the game carries on where it was, and does not leap.
constexpr float longestFrameSeconds = 0.25f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (offscreen) {
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            // Left to itself SDL falls back on drivers that show nothing, and Wayland complains where it is not set up.
            // A driver named in the environment still wins.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("there is no display to open a window on");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Offscreen, the window only carries the context.
    const Vec2 size = settings.offscreen ? Vec2(16) : Display::Current().Size();
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("cannot open a window with OpenGL ES 3");
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("the graphics driver does not offer OpenGL ES 3");
    return context;
}

/// Answers the pixels per point.
Vec2 ReportSize(SDL_Window* window) {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window, &points.x, &points.y);
    Display::Current().SetSize(pixels.x, pixels.y);
    return Vec2(pixels) / glm::max(Vec2(points), 1.0f);
}

void FollowKeyboardFocus(Vec2 pixelsPerPoint) {
    TextInput* field = TextInput::Focused();
    if (!field == !SDL_IsTextInputActive())
        return;
    if (!field)
        return SDL_StopTextInput();

    // An input method puts its suggestions beside this.
    const Box box = field->Area().ScreenBox();
    const glm::ivec2 corner = box.min / pixelsPerPoint;
    const glm::ivec2 size = box.Size() / pixelsPerPoint;
    SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

/// Tells the platform that frames can be drawn, for as long as the window is open.
class OpenWindowMark {
public:
    OpenWindowMark() : platform(Platform::Current()) { platform.CountWindow(1); }
    ~OpenWindowMark() { platform.CountWindow(-1); }
    OpenWindowMark(const OpenWindowMark&) = delete;
    OpenWindowMark& operator=(const OpenWindowMark&) = delete;

private:
    Platform& platform;
};

}  // namespace

struct Window::State {
    WindowSettings settings;
    VideoSystem video{settings.offscreen};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{OpenWindow(settings), SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{OpenContext(window.get()), SDL_GL_DeleteContext};
    Renderer renderer{settings.offscreen};
    FrameList frame;
    std::optional<Display::Mode> appliedMode;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    /// Last, so that only a window that has opened counts.
    OpenWindowMark mark;
};

Window::Window(const WindowSettings& settings) : state(std::make_unique<State>(settings)) {
    if (settings.offscreen)
        return;
    SDL_GL_SetSwapInterval(1);
    ReportSize(state->window.get());
}

Window::~Window() = default;

void Window::PollEvents() {
    if (state->settings.offscreen)
        return;
    FollowDisplay();
    SDL_PumpEvents();
    const Vec2 pixelsPerPoint = ReportSize(state->window.get());
    FollowKeyboardFocus(pixelsPerPoint);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Platform::Current().Quit();
        FeedInput(event, pixelsPerPoint);
    }
}

void Window::FollowDisplay() {
    const Display& display = Display::Current();
    if (display.keepAwake == bool(SDL_IsScreenSaverEnabled()))
        display.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    // Scenes repeat the same request, which must not undo the player's own resizing.
    if (display.RequestedMode() == state->appliedMode)
        return;
    state->appliedMode = display.RequestedMode();
    const auto [width, height, fullScreen] = *state->appliedMode;
    const bool covers = fullScreen && state->settings.allowFullScreen;
    SDL_SetWindowFullscreen(state->window.get(), covers ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!covers)
        SDL_SetWindowSize(state->window.get(), width, height);
}

float Window::WaitForFrame() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state->window.get()), &mode);
    const int rate = mode.refresh_rate > 0 ? mode.refresh_rate : fallbackRefreshRate;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;

    // Where the swap has waited for the display already, this finds nothing left to sleep.
    std::this_thread::sleep_until(state->nextFrame);
    const auto now = Clock::now();
    state->nextFrame = std::max(state->nextFrame + period, now);
    const std::chrono::duration<float> length = now - std::exchange(state->lastFrame, now);
    return std::min(length.count(), longestFrameSeconds);
}

void Window::Draw() {
    state->frame.Build();
    state->renderer.Draw(state->frame);
}

void Window::Present() {
    const auto captures = Display::Current().TakeCaptureRequests();
    if (captures.empty() && (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED))
        return;

    Draw();
    for (const std::string& path : captures) {
        try {
            state->renderer.ReadPixels().SavePng(path);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
        }
    }
    if (state->settings.offscreen)
        state->renderer.Finish();
    else
        SDL_GL_SwapWindow(state->window.get());
}

Bitmap Window::Screenshot() {
    Draw();
    return state->renderer.ReadPixels();
}

}  // namespace quarn

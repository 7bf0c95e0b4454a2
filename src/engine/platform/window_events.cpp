#include "engine/platform/window_events.h"

#include <SDL.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace quarn {
namespace {

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.keysym.sym;
    if (down && key == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
        if (const std::unique_ptr<char, decltype(&SDL_free)> text{SDL_GetClipboardText(), SDL_free})
            input.FeedText(text.get());
        return;
    }
    input.FeedKey(SDL_GetKeyName(key == SDLK_AC_BACK ? SDLK_ESCAPE : key == SDLK_KP_ENTER ? SDLK_RETURN : key), down);
}

void FeedButton(Input& input, const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT)
        input.FeedMouseButton(MouseButton::Left, down);
    else if (event.button == SDL_BUTTON_RIGHT)
        input.FeedMouseButton(MouseButton::Right, down);
    else if (event.button == SDL_BUTTON_MIDDLE)
        input.FeedMouseButton(MouseButton::Middle, down);
}

void FeedFinger(Input& input, const SDL_TouchFingerEvent& event, TouchChange::Kind kind) {
    // A touch pad also reports fingers, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        input.FeedTouch(event.fingerId, kind, Vec2(event.x, event.y) * Display::Current().Size());
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.FeedMouseMove(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.FeedMouseMove(Vec2(event.button.x, event.button.y) * pixelsPerPoint);
            FeedButton(input, event.button);
            break;
        case SDL_MOUSEWHEEL:
            input.FeedWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            FeedFinger(input, event.tfinger, TouchChange::Kind::Down);
            break;
        case SDL_FINGERMOTION:
            FeedFinger(input, event.tfinger, TouchChange::Kind::Move);
            break;
        case SDL_FINGERUP:
            FeedFinger(input, event.tfinger, TouchChange::Kind::Up);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            FeedKey(input, event.key);
            break;
        case SDL_TEXTEDITING:
            input.FeedComposition(event.edit.text);
            break;
        case SDL_TEXTINPUT:
            input.FeedComposition("");
            input.FeedText(event.text.text);
            break;
    }
}

bool IsKeyName(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

}  // namespace quarn

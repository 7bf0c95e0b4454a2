// What the player's hands do. The window and the scripted player feed it; the game reads it a frame at a time.
// Positions are pixels from the top left of the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace quarn {

enum class MouseButton { Left, Right, Middle };

/// A finger on the screen. The mouse is one while its left button is held.
struct Touch {
    int id = 0;  ///< The lowest number that was free when it went down.
    Vec2 position{0};
    Vec2 motion{0};      ///< Since the last frame.
    bool ended = false;  ///< Lifted in this frame; it is gone in the next.
};

struct TouchChange {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int id;
    Vec2 position;
};

/// A key that went down or repeated, or else text that was typed or pasted.
struct Keystroke {
    std::string key;
    std::string text;
};

class Input {
public:
    static Input& Current();

    // What is fed takes effect, in order, at the start of the next frame.
    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(MouseButton button, bool down);
    /// `finger` is any number that tells this finger from the others.
    void FeedTouch(std::int64_t finger, TouchChange::Kind kind, Vec2 position);
    /// Notches; positive is away from the player.
    void FeedWheel(float notches);
    /// Names ignore case: "Escape", "Return", "Backspace", "Left", "Space", "A". A repeat is another `down`.
    void FeedKey(std::string_view name, bool down);
    /// Typed, committed by an input method, or pasted from the clipboard.
    void FeedText(std::string text);
    /// What an input method is still putting together; empty when it is done.
    void FeedComposition(std::string text);

    void BeginFrame();

    /// It also follows the first finger.
    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseMotion() const { return mouseMotion; }
    float Wheel() const { return wheel; }

    /// The first finger counts as the left button.
    bool IsHeld(MouseButton button) const { return StateOf(button).held; }
    bool WentDown(MouseButton button) const { return StateOf(button).wentDown; }
    bool WentUp(MouseButton button) const { return StateOf(button).wentUp; }

    bool IsKeyHeld(std::string_view name) const { return StateOf(name).held; }
    bool KeyWentDown(std::string_view name) const { return StateOf(name).wentDown; }
    bool KeyWentUp(std::string_view name) const { return StateOf(name).wentUp; }
    /// Hides this frame's press from whoever asks later.
    void ConsumeKey(std::string_view name);

    /// In the order of their ids.
    const std::vector<Touch>& Touches() const { return touches; }
    const std::vector<TouchChange>& TouchChanges() const { return touchChanges; }
    /// Key names are in lower case here.
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }
    const std::string& Composition() const { return composition; }

private:
    struct PressState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;

        void Set(bool down);
    };

    const PressState& StateOf(MouseButton button) const { return buttons[static_cast<int>(button)]; }
    PressState StateOf(std::string_view key) const;
    void MoveMouse(Vec2 position);
    void ChangeTouch(std::int64_t finger, TouchChange::Kind kind, Vec2 position);

    std::vector<std::function<void()>> fed;
    Vec2 mousePosition{0};
    Vec2 mouseMotion{0};
    float wheel = 0;
    PressState buttons[3];
    std::map<std::string, PressState> keys;
    std::vector<Touch> touches;
    std::map<std::int64_t, int> idsByFinger;
    std::vector<TouchChange> touchChanges;
    std::vector<Keystroke> keystrokes;
    std::string composition;
};

}  // namespace quarn

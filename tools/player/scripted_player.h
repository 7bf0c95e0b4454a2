// Plays the real game through real pointer and key events, at a fixed step and with no display.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.h"

namespace quarn {

class Window;

struct PlayerOptions : Options {
    Vec2 screenSize{1280, 720};
    /// Empty for standard input.
    std::string script;
};

void AddPlayerOptions(CLI::App& app, PlayerOptions& options);

/// An action that a player could not have taken, or an expectation that is not met.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The actions throw `PlayError`.
class ScriptedPlayer {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Starts the game and runs its first frame.
    explicit ScriptedPlayer(const PlayerOptions& options);
    ~ScriptedPlayer();

    Engine& GameEngine() { return *game.engine; }

    /// By label, name or path. A target that is still sliding into place is given a moment to come to rest.
    void Tap(std::string_view target);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string text);
    void Key(std::string_view name);

    void RunFrames(int count = 1);
    void Wait(double seconds);
    void Until(double seconds, std::string_view text);
    void Skip(double seconds);

    /// Whether some readable text contains this one.
    static bool CanRead(std::string_view text);
    static void Expect(std::string_view text);
    void Shot(const std::string& path);

    /// For whoever wants to draw or to time every frame.
    std::function<void()> afterFrame;

private:
    void Press(Vec2 point);
    void Release();
    Window& OffscreenWindow();

    Game game;
    /// Made for the first picture.
    std::unique_ptr<Window> window;
};

}  // namespace quarn

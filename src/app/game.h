// Quarn on the engine: sets a run up from game.xml and the options.
#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "engine/engine.h"

namespace quarn {

class Game {
public:
    /// Takes the data folder and loads the definitions. Throws with a text for the player.
    explicit Game(const Options& options);

    /// Throws `ContentError`.
    void LoadFirstScene();

    bool AllowsFullScreen() const { return allowsFullScreen; }

    std::unique_ptr<Engine> engine;

private:
    std::string firstScene;
    bool allowsFullScreen = false;
};

/// What both programs do with their options: check the content if asked to, or else `run`. Whatever stops the game
/// from starting is printed. Answers the exit code.
int RunProgram(const Options& options, const std::function<int()>& run);

}  // namespace quarn

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/platform/browser.h"
#include "engine/platform/window.h"

namespace quarn {
namespace {

int Play(const Options& options) {
    Game game(options);
    Engine& engine = *game.engine;
    Window window({.title = "Quarn", .allowFullScreen = game.AllowsFullScreen()});
    Browser::Current().isConnected = true;
    game.LoadFirstScene();

    const auto runFrame = [&] {
        window.PollEvents();
        engine.Step(window.WaitForFrame());
        window.Present();
    };
    runFrame();
    Mixer::Current().OpenDevice();
    // A scene that cannot be loaded has been logged with its file and line; there is nothing to go on with.
    while (!engine.platform.IsQuitting() && !engine.world.HasFailedToLoad())
        runFrame();
    return engine.world.HasFailedToLoad() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
    using namespace quarn;
    Options options;
    CLI::App app("Quarn, a turn-based collecting RPG.", "quarn");
    AddGameOptions(app, options);
    if (const auto exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;
    return RunProgram(options, [&] { return Play(options); });
}

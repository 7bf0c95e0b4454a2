/*
 * Turns the options into a running engine. The content's values are read twice: first into a
 * short-lived Content that yields the start values which the engine's constructor needs, then into
 * the engine's own content, from which the definitions are loaded afterwards. Both readings lay
 * the command line's values over the file's. RunProgram wraps either the content check or the
 * caller's run and turns an exception into a printed line and a failing exit code.
 */
#include "app/game.h"

#include <fmt/core.h>

#include <cstdlib>

#include "app/component_types.h"
#include "app/shipped_content.h"
#include "engine/content/values.h"

namespace quarn {
namespace {

std::string ContentFolder(const Options& options) {
    return options.contentFolder.empty() ? ShippedContentFolder() : options.contentFolder;
}

// The file's values go in first, so that an option of the same name replaces them.
void LoadValues(Content& content, const Options& options) {
    content.LoadValues();
    for (const auto& [name, value] : options.values)
        content.SetValue(name, value);
}

// An XDG_DATA_HOME that is unset, empty or relative is passed over for HOME. With /data the answer
// is /data/quarn; with only a HOME of /home/a it is /home/a/.local/share/quarn.
std::string DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/quarn";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quarn";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data-dir.");
}

/// The values of game.xml that the program itself acts on.
struct StartValues {
    explicit StartValues(const Options& options) {
        Content content(ContentFolder(options));
        LoadValues(content, options);
        content.ReadValue("dataDir", dataFolder);
        content.ReadValue("platform", platform);
        content.ReadValue("scene", scene);
        content.ReadValue("fullscreen", fullScreen);
    }

    std::string dataFolder;
    PlatformKind platform = PlatformKind::Android;
    std::string scene;
    bool fullScreen = false;
};

int CheckContent(const Options& options) {
    const StartValues start(options);
    Content content(ContentFolder(options));
    LoadValues(content, options);
    // The first scene uses only the chosen back-end's file, but a player may ask for any.
    std::vector<std::string> services;
    for (const std::string& name : backEndNames)
        services.push_back("services/" + name);
    auto problems = content.Check(services);
    // Added to the list that the check returned, so that a missing first scene is reported
    // together with the other problems.
    if (!content.HasFile("scenes/" + start.scene + ".xml"))
        problems.push_back(fmt::format("game.xml: there is no scene '{}'", start.scene));
    if (!problems.empty())
        throw ContentError(std::move(problems));
    fmt::print("The content is sound.\n");
    return EXIT_SUCCESS;
}

}  // namespace

Game::Game(const Options& options) {
    RegisterAllTypes();
    const StartValues start(options);
    firstScene = start.scene;
    allowsFullScreen = start.fullScreen;

    const std::string dataFolder = start.dataFolder.empty() ? DefaultDataFolder() : start.dataFolder;
    engine = std::make_unique<Engine>(
        PlatformSettings{dataFolder, start.platform, options.seed, options.now, options.graphicsDevice},
        ContentFolder(options));
    LoadValues(engine->content, options);
    engine->content.LoadDefinitions();
}

void Game::LoadFirstScene() {
    engine->world.LoadSceneNow(firstScene);
}

int RunProgram(const Options& options, const std::function<int()>& run) {
    try {
        // Stands inside the try, so that a registration that throws is printed as well.
        RegisterAllTypes();
        return options.checkContent ? CheckContent(options) : run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quarn

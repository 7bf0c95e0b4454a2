/*
 * Runs a script against the game line by line, starting the game only when the first command needs
 * it. Options outlive the player, so a restart uses them again, and Stop saves the game's clock in
 * them to let the calendar run on.
 */
#include "support/game/game_test.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "player/commands.h"

namespace quarn {

GameTest::GameTest() {
    options.values["dataDir"] = dataFolder.path;
    SetOptions("--seed 1 --now 2027-01-04T09:00:00");
}

void GameTest::Stop() {
    if (player)
        options.now = player->GameEngine().platform.calendar.UtcSeconds();
    player.reset();
}

void GameTest::Start() {
    Stop();
    player = std::make_unique<ScriptedPlayer>(options);
}

void GameTest::SetOptions(const std::string& commandLine) {
    CLI::App app;
    AddPlayerOptions(app, options);
    app.parse(commandLine);
}

void GameTest::Play(std::string_view script, const std::string& name) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line.erase(0, line.find_first_not_of(' '));
        // The size counts the terminating zero, which stands for the space after the word: 10,
        // which also fits "# restart" and "# include". The minimum keeps shorter lines from
        // throwing.
        const std::string arguments = line.substr(std::min(line.size(), sizeof "# options"));
        if (line.starts_with("# options ") || line == "# restart" || line.starts_with("# restart ")) {
            // Stops first, because that overwrites `options.now`; a --now among the arguments must
            // win.
            Stop();
            SetOptions(arguments);
        } else if (line.starts_with("# include ")) {
            const std::string path = "tests/journeys/steps/" + arguments + ".play";
            Play(ReadFile(path).value(), name + ":" + std::to_string(number) + ": " + path);
        } else if (!line.empty() && !line.starts_with('#')) {
            if (!player)
                Start();
            if (const auto answer = RunCommand(*player, line); answer && !answer->ok)
                throw PlayError(name + ":" + std::to_string(number) + ": " + line + "\n" + answer->json);
        }
    }
}

Object& GameTest::Find(const std::string& path) {
    if (Object* found = player->GameEngine().world.Find(path))
        return *found;
    throw PlayError("there is no object '" + path + "'");
}

}  // namespace quarn

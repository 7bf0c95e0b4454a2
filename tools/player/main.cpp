/*
 * Plays commands from a script or standard input and prints the answers. The exit code is a
 * failure if a command failed or a fault was logged. A failed command does not stop the run, so
 * the later ones still play.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>

#include "engine/platform/log.h"
#include "player/commands.h"

namespace quarn {
namespace {

int Play(const PlayerOptions& options) {
    bool hasFailed = false;
    const Tracked run;
    Log::Written().Add(&run, [&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Fault; });

    std::ifstream file(options.script);
    if (!options.script.empty() && !file)
        throw std::runtime_error("The script " + options.script + " cannot be read.");
    {
        // The block ends the game before the exit code is chosen, so faults logged while it shuts
        // down still count.
        ScriptedPlayer player(options);
        for (std::string line; std::getline(options.script.empty() ? std::cin : file, line);) {
            if (const auto answer = RunCommand(player, line)) {
                // endl flushes, so a program at the other end of a pipe can read each answer
                // before it sends the next line.
                std::cout << answer->json << std::endl;
                hasFailed |= !answer->ok;
            }
        }
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace quarn

int main(int argc, char** argv) {
    using namespace quarn;
    PlayerOptions options;
    // The calendar always follows the frames here, however fast they run.
    options.now = std::time(nullptr);
    CLI::App app("Plays Quarn from a script, with no display.", "quarn-play");
    AddPlayerOptions(app, options);
    if (const auto exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;
    return RunProgram(options, [&] { return Play(options); });
}

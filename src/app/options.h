// The command line of the game and of the scripted player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quarn {

/// Each is set up by the file of its name in content/services/.
inline const std::vector<std::string> backEndNames{"sql", "document", "web"};

struct Options {
    /// Each overrides the value of that name in game.xml.
    std::map<std::string, std::string> values;
    /// Empty for the game's own.
    std::string contentFolder;
    bool checkContent = false;
    std::optional<std::uint64_t> seed;
    /// Seconds since 1970.
    std::optional<std::int64_t> now;
    /// For a program that opens its window only after the first scene, so that the run is not taken for a silent one.
    /// A window that is open counts anyway.
    bool graphicsDevice = false;
};

/// The options that both programs have. `options` must outlive the parsing.
void AddGameOptions(CLI::App& app, Options& options);

/// Answers the exit code when the program should end here: after the help, or after a mistake and the usage.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace quarn

/*
 * Adds the player's options to those of the game and turns their text into values while the
 * command line is parsed. A malformed moment or size throws a ValidationError. The callbacks keep
 * a reference to options, so it must outlive the parsing.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>

#include "player/scripted_player.h"

namespace quarn {
namespace {

std::int64_t ParseMoment(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // strptime stops at the first character it cannot use, so anything left over is refused.
    if (!rest || *rest)
        throw CLI::ValidationError("--now", "'" + text + "' is not like 2027-01-04T09:00:00");
    // Read as UTC, whatever the machine's time zone: the example above gives 1799053200.
    return timegm(&parts);
}

Vec2 ParseSize(const std::string& text) {
    constexpr unsigned largest = 8192;
    unsigned width = 0, height = 0;
    char rest = 0;
    // The last %c catches leftovers: "1280x720p" fills three fields, not two, and is refused.
    // Reading at most five characters keeps a long number from overflowing.
    if (std::sscanf(text.c_str(), "%5ux%5u%c", &width, &height, &rest) != 2 || width == 0 || height == 0 ||
        width > largest || height > largest)
        throw CLI::ValidationError("--size", "'" + text + "' is not like 1280x720");
    return Vec2(width, height);
}

}  // namespace

void AddPlayerOptions(CLI::App& app, PlayerOptions& options) {
    AddGameOptions(app, options);
    app.add_option("--seed", options.seed, "The seed of all random numbers")->type_name("N");
    app.add_option_function<std::string>(
           "--now", [&options](const std::string& text) { options.now = ParseMoment(text); },
           "The calendar's start, like 2027-01-04T09:00:00 (default: the present)")
        ->type_name("TIME");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.screenSize = ParseSize(text); },
           "The screen in pixels (default 1280x720)")
        ->type_name("WxH");
    app.add_option("SCRIPT", options.script, "A command a line (default: standard input)")->check(CLI::ExistingFile);
}

}  // namespace quarn

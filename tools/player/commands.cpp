/*
 * Turns a line of script into calls on the scripted player and a line of JSON. RunCommand trims
 * the line and Run picks the command; a runtime error on the way becomes an answer with ok false
 * instead of ending the script. Once the game has quit, further commands fail.
 */
#include "player/commands.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/content/values.h"
#include "player/targets.h"

namespace quarn {
namespace {

using Json = nlohmann::ordered_json;

/// The first word, and all after the blank that follows it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    // Without a blank, the first part is the whole text. Only one blank is dropped: "until 5 New
    // game" gives "until" and "5 New game", which Run splits once more.
    const std::size_t blank = text.find(' ');
    return {text.substr(0, blank), blank == text.npos ? std::string_view() : text.substr(blank + 1)};
}

double ParseSeconds(std::string_view text, double lowest, double highest) {
    double seconds = 0;
    ParseValue(text, seconds);
    if (seconds < lowest || seconds > highest)
        throw PlayError(fmt::format("'{}' is not between {} and {} seconds", text, lowest, highest));
    return seconds;
}

double ParseWait(std::string_view text) {
    return ParseSeconds(text, 0, 1e6);
}

std::optional<Vec2> AsPoint(std::string_view text) {
    try {
        Vec2 point;
        ParseValue(text, point);
        // Text with another number of parts is no point, and tap then looks for a target of that
        // name.
        return Split(text).size() == 2 ? std::optional(point) : std::nullopt;
    } catch (const ValueError&) {
        return {};
    }
}

void Look(ScriptedPlayer& player, Json& answer) {
    answer["scene"] = player.GameEngine().world.SceneName();
    answer["texts"] = ReadableTexts();
    answer["controls"] = Json::array();
    for (const ReachableControl& control : ReachableTargets())
        answer["controls"].push_back({{"path", control.object->Path()},
                                      {"kind", control.kind},
                                      {"label", control.label},
                                      {"x", std::lround(control.x)},
                                      {"y", std::lround(control.y)}});
}

void Run(ScriptedPlayer& player, std::string_view line, Json& answer) {
    const auto [command, rest] = FirstWord(line);
    if (player.GameEngine().platform.IsQuitting())
        throw PlayError("the game has quit");
    if (command == "look")
        return Look(player, answer);

    // command is a structured binding, which some compilers will not capture by name, hence the
    // copy.
    const auto argument = [&, command = command](std::string_view text) {
        if (text.empty())
            throw PlayError(fmt::format("'{}' lacks an argument", command));
        return text;
    };
    if (command == "tap") {
        const auto point = AsPoint(argument(rest));
        point ? player.Tap(*point) : player.Tap(rest);
    } else if (command == "drag") {
        if (Split(rest).size() != 4)
            throw PlayError("'drag' takes X Y X Y");
        // Start and end share one vector: "drag 10 20 30 40" goes from (10, 20) to (30, 40).
        Vec4 ends;
        ParseValue(rest, ends);
        player.Drag({ends.x, ends.y}, {ends.z, ends.w});
    } else if (command == "type") {
        player.Type(std::string(argument(rest)));
    } else if (command == "key") {
        player.Key(argument(rest));
    } else if (command == "wait") {
        player.Wait(ParseWait(argument(rest)));
    } else if (command == "until") {
        const auto [seconds, text] = FirstWord(rest);
        player.Until(ParseWait(argument(seconds)), argument(text));
    } else if (command == "expect") {
        player.Expect(argument(rest));
    } else if (command == "skip") {
        // Unlike the waits, which start at 0, a skip may be negative, since it goes to the
        // calendar and not into a count of frames.
        player.Skip(ParseSeconds(argument(rest), -1e10, 1e10));
    } else if (command == "shot") {
        player.Shot(std::string(argument(rest)));
    } else {
        throw PlayError(fmt::format("there is no command '{}'", command));
    }
}

}  // namespace

std::optional<Answer> RunCommand(ScriptedPlayer& player, std::string_view line) {
    // A script with Windows line ends leaves a carriage return here, because getline splits at the
    // line feed.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == line.npos || line[start] == '#')
        return {};

    Json answer{{"ok", true}};
    try {
        Run(player, line.substr(start), answer);
    } catch (const std::runtime_error& failure) {
        // Replaces the whole answer, so nothing that Look had filled in is left beside the error.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // The indent of -1 keeps the JSON on one line, and replace puts a substitute for bytes that
    // are not UTF-8, on which dump would otherwise throw.
    return Answer{answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace quarn

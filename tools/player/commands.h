// The scripted player's protocol: a command a line, each answered with one line of JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "player/scripted_player.h"

namespace quarn {

struct Answer {
    bool ok = true;
    std::string json;
};

/// No answer for a blank line or a comment, which starts with "#".
std::optional<Answer> RunCommand(ScriptedPlayer& player, std::string_view line);

}  // namespace quarn

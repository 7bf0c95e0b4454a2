// The JSON body of a request.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "service/base_game_service.h"

namespace quarn {

/// Keys with their values, in the order in which they are written.
using RequestBody = std::vector<std::pair<std::string, std::variant<std::string, int, bool, ItemCounts>>>;

/// Compact JSON. A byte that is not UTF-8 becomes the replacement character.
std::string ToJsonText(const RequestBody& body);

}  // namespace quarn

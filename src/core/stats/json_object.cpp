/*
 * Joins entries with commas and turns strings and floats into JSON text for the JsonObject
 * templates.
 */
#include "core/stats/json_object.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace quarn {

void JsonObject::Append(std::string& list, const std::string& entry) {
    if (!list.empty() && !entry.empty())
        list += ',';
    list += entry;
}

std::string JsonObject::Quoted(std::string_view text) {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonObject::Number(float value) {
    // JSON has no notation for infinity or NaN.
    return std::isfinite(value) ? fmt::format("{:.7G}", value) : "null";
}

}  // namespace quarn

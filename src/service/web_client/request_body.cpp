/*
 * Builds a request's JSON text from its list of keyed values, through an ordered object so that
 * the keys keep the caller's order.
 */
#include "service/web_client/request_body.h"

#include <nlohmann/json.hpp>

namespace quarn {
namespace {

using Json = nlohmann::ordered_json;

// Being no template, this overload is chosen over the one below for counts, which become an object
// from id to count.
Json ToJson(const ItemCounts& counts) {
    Json object = Json::object();
    for (const auto& [id, count] : counts)
        object.emplace(id, count);
    return object;
}

Json ToJson(const auto& plain) {
    return plain;
}

}  // namespace

std::string ToJsonText(const RequestBody& body) {
    Json object = Json::object();
    for (const auto& [key, value] : body)
        object[key] = std::visit([](const auto& each) { return ToJson(each); }, value);
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quarn

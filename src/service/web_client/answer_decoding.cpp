/*
 * Turns the text of a web answer into a typed result, or into nothing when the text does not fit.
 * DecodeAnswer checks the nesting, parses, and reads the error before the other fields. Read finds
 * a key and passes its value to the Decode overload for the field's type; records and lists call
 * back into these, so the C++ types steer the descent. Any mismatch throws Unusable, which drops
 * the half-filled result.
 */
#include "service/web_client/answer_decoding.h"

#include <strings.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "service/record_fields.h"
#include "service/results.h"
#include "service/web_client/result_fields.h"

namespace quarn {
namespace {

using Json = nlohmann::json;

// Thrown by Require from any depth and caught in DecodeAnswer, so it does not reach the caller.
struct Unusable {};

// The deepest answer of the protocol has three levels; the rest is room for keys that the game passes over.
constexpr int deepestNesting = 64;

void Require(bool condition) {
    if (!condition)
        throw Unusable{};
}

// A pass of its own, so that a body of nothing but brackets never becomes a tree.
bool IsTooDeep(std::string_view text) {
    // Counts both kinds of bracket alike and leaves their matching to the parser. Depth 64 passes,
    // and the scan stops as soon as it reaches 65. Brackets inside strings do not count, and the
    // character after a backslash is skipped so that \" does not end a string.
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= deepestNesting; ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            inString = !inString;
        else if (!inString)
            depth += (text[at] == '[' || text[at] == '{') - (text[at] == ']' || text[at] == '}');
    }
    return depth > deepestNesting;
}

// Declared early because records read their members through it. Its body must come after the last
// Decode: for a field such as a std::string, the call there finds only overloads declared before
// it.
template <class V>
void Read(const Json& object, const char* key, V& field);

void Decode(const Json& json, std::string& text) {
    Require(json.is_string());
    text = json;
}

void Decode(const Json& json, bool& flag) {
    Require(json.is_boolean());
    flag = json;
}

template <std::signed_integral Number>
void Decode(const Json& json, Number& number) {
    // The parser keeps numbers from 0 up as unsigned and negative ones as signed, so each is
    // tested in its own type. The plain conversion below would cut a number silently: 3000000000
    // for a 32-bit field is refused here instead. So is 3.0, which is a floating-point number.
    Require(json.is_number_unsigned() ? std::in_range<Number>(json.get<std::uint64_t>())
                                      : json.is_number_integer() && std::in_range<Number>(json.get<std::int64_t>()));
    number = json;
}

template <class Record>
void Decode(const Json& json, std::shared_ptr<Record>& record) {
    Require(json.is_object());
    record = std::make_shared<Record>();
    if constexpr (requires { record->id; })
        Read(json, "id", record->id);
    if constexpr (requires { record->isFriend; })
        Read(json, "isFriend", record->isFriend);
    ForEachField(*record, [&](const char* name, auto& field) { Read(json, name, field); });
}

template <class Entry>
void Decode(const Json& json, std::vector<Entry>& list) {
    Require(json.is_array());
    // Entries do not pass through Read, so a null in a list is not skipped but makes the whole
    // answer unusable.
    for (const Json& entry : json)
        Decode(entry, list.emplace_back());
}

template <class V>
void Read(const Json& object, const char* key, V& field) {
    // The exact key wins; only without it are the keys searched again regardless of case, so
    // "PlayerId" can fill playerId. A missing or null value leaves the field as it was
    // constructed.
    auto found = object.find(key);
    for (auto at = object.begin(); found == object.end() && at != object.end(); ++at)
        if (strcasecmp(at.key().c_str(), key) == 0)
            found = at;
    if (found != object.end() && !found->is_null())
        Decode(*found, field);
}

}  // namespace

template <class Result>
std::optional<Result> DecodeAnswer(std::string_view text) {
    try {
        Require(!IsTooDeep(text));
        // With exceptions off, a syntax error gives a discarded value, which is no object and
        // fails the next test.
        const Json json = Json::parse(text, nullptr, false);
        Require(json.is_object());

        // A refusal is passed on whatever else the answer holds.
        Result result;
        // Must come first, since Success() depends on it. After a refusal the other fields keep
        // their defaults, and a malformed one among them does no harm.
        Read(json, "error", result.error);
        if (result.Success())
            ForEachResultField(result, [&](const char* name, auto& field) { Read(json, name, field); });
        return result;
    } catch (const Unusable&) {
        // Nothing at all means an unusable answer; a refusal by the service comes back as a result
        // with its error set.
        return std::nullopt;
    }
}

// The template's body is visible only here, so a result type that callers decode needs its line in
// this list, or the program does not link.
template std::optional<GameServiceResult> DecodeAnswer(std::string_view);
template std::optional<ServiceTimeResult> DecodeAnswer(std::string_view);
template std::optional<PlayerResult> DecodeAnswer(std::string_view);
template std::optional<StartStageResult> DecodeAnswer(std::string_view);
template std::optional<FinishStageResult> DecodeAnswer(std::string_view);
template std::optional<StartDuelResult> DecodeAnswer(std::string_view);
template std::optional<FinishDuelResult> DecodeAnswer(std::string_view);
template std::optional<EarnAchievementResult> DecodeAnswer(std::string_view);
template std::optional<CurrencyResult> DecodeAnswer(std::string_view);
template std::optional<ItemResult> DecodeAnswer(std::string_view);
template std::optional<AchievementListResult> DecodeAnswer(std::string_view);
template std::optional<ItemListResult> DecodeAnswer(std::string_view);
template std::optional<CurrencyListResult> DecodeAnswer(std::string_view);
template std::optional<StaminaListResult> DecodeAnswer(std::string_view);
template std::optional<FormationListResult> DecodeAnswer(std::string_view);
template std::optional<UnlockItemListResult> DecodeAnswer(std::string_view);
template std::optional<ClearStageListResult> DecodeAnswer(std::string_view);
template std::optional<FriendListResult> DecodeAnswer(std::string_view);
template std::optional<ListResult<std::string>> DecodeAnswer(std::string_view);

}  // namespace quarn

/*
 * Turns the text of an attribute into a value, or throws a `ValueError` that quotes it. Single
 * numbers go through `ParseNumber`, and vectors, angles and bounds through `ParseNumbers`, which
 * splits at blanks and parses word by word. Booleans and enumerations go through `IndexOfName`,
 * which gives the place of a word in a list.
 */
#include "engine/content/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarn {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
Number ParseNumber(std::string_view text, const char* what) {
    text = Trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so `12px` fails. `inf` and `nan` do parse as floating-point
    // numbers and are turned away by `isfinite`.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw ValueError(fmt::format("'{}' is not {}", text, what));
    return number;
}

void ParseNumbers(std::string_view text, float* numbers, std::size_t count) {
    const auto words = Split(text);
    if (words.size() != 1 && words.size() != count)
        throw ValueError(fmt::format("'{}' is not {} numbers", text, count));
    // One word has index `i % 1`, which is 0 each time, so `2` fills a vector as 2 2 2; with as
    // many words as numbers the remainder is `i` itself.
    for (std::size_t i = 0; i < count; ++i)
        ParseValue(words[i % words.size()], numbers[i]);
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    // "false" is at 0 and "true" at 1. Any other word, such as `yes`, throws, and so does one with
    // blanks around it.
    value = IndexOfName(text, "false true") == 1;
}

void ParseValue(std::string_view text, int& value) {
    value = ParseNumber<int>(text, "a whole number of 32 bits");
}

void ParseValue(std::string_view text, std::int64_t& value) {
    value = ParseNumber<std::int64_t>(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = ParseNumber<float>(text, "a number");
}

void ParseValue(std::string_view text, double& value) {
    value = ParseNumber<double>(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
    // Taken as it stands, blanks included.
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    // Writes on from `x`, so the members must lie one behind the other as floats; the same holds
    // for the larger vectors.
    ParseNumbers(text, &value.x, 2);
}

void ParseValue(std::string_view text, Vec3& value) {
    ParseNumbers(text, &value.x, 3);
}

void ParseValue(std::string_view text, Vec4& value) {
    ParseNumbers(text, &value.x, 4);
}

void ParseValue(std::string_view text, Quat& value) {
    Vec3 degrees;
    ParseValue(text, degrees);
    value = FromEulerDegrees(degrees);
}

void ParseValue(std::string_view text, Color& value) {
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // The size is tested first, so an empty text is not indexed.
    const bool hasShape = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    if (!hasShape || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw ValueError(fmt::format("'{}' is not a colour like #RRGGBB or #RRGGBBAA", text));
    // Without an alpha the colour is opaque: `#FF8000` becomes FF8000FF, and the channels are 1,
    // about 0.5, 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void ParseValue(std::string_view text, Bounds& value) {
    float numbers[6];
    ParseNumbers(text, numbers, 6);
    // A single number serves here too: `2` gives a centre of 2 2 2 and a size of 2 2 2.
    value = {{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]}};
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // The last piece has no separator behind it, so its end is the text's size and the next start
    // lies past it, which ends the loop. `a, ,b` split at commas gives `a` and `b`. The pieces are
    // views and last as long as the text does.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

int IndexOfName(std::string_view name, std::string_view names) {
    const auto all = Split(names);
    const auto found = std::find(all.begin(), all.end(), name);
    if (found == all.end())
        throw ValueError(fmt::format("'{}' is not one of: {}", name, names));
    // In "Buff Nerf", `Nerf` gives 1, so the names must stand in the order of the enumerators.
    return static_cast<int>(found - all.begin());
}

}  // namespace quarn

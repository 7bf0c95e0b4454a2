// How plain values are written in content. Give a type of your own a `ParseValue` beside it, and it can be a field.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"

namespace quarn {

/// Says what is wrong and names the offending word; the loader adds the file and the line.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
/// Numbers separated by blanks; a single number stands for all of them.
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
/// Three angles in degrees.
void ParseValue(std::string_view text, Quat& value);
void ParseValue(std::string_view text, Color& value);
/// The centre, then the size.
void ParseValue(std::string_view text, Bounds& value);

/// The pieces between any of the `separators`, trimmed; empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

int IndexOfName(std::string_view name, std::string_view names);

/// An enumeration that counts up from 0 is written by name once it has, beside it:
///     constexpr const char* EnumNames(BuffType) { return "Buff Nerf"; }
template <class Enum>
requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
    value = static_cast<Enum>(IndexOfName(text, EnumNames(Enum{})));
}

template <class Enum>
std::string NameOf(Enum value) {
    return std::string(Split(EnumNames(value)).at(static_cast<std::size_t>(value)));
}

}  // namespace quarn

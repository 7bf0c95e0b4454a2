// Numbers as the screens write them. The text is the same in every language and on every device.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quarn {

/// Halves round away from zero. `format` is one of:
///   "N0", "N2"            grouped by thousands, with that many decimals: 1,234.50
///   "0.0", "00", "0.##"   a 0 is a digit that is always written, a # one that is written when needed
///   ""                    as many digits as it takes: 1234.5
std::string NumberText(double value, std::string_view format = {});
/// Rounds the decimal that the float stands for, so 0.45f gives 0.5 although it is stored a little below.
std::string NumberText(float value, std::string_view format = {});
std::string NumberText(std::int64_t value, std::string_view format = {});

template <std::integral Whole>
std::string NumberText(Whole value, std::string_view format = {}) {
    return NumberText(static_cast<std::int64_t>(value), format);
}

/// The format of nearly every amount: 1,234,567.
template <class Number>
std::string N0(Number value) {
    return NumberText(value, "N0");
}

/// Puts the values in place of {0}, {1} and so on. Any other brace is plain text.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> values);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace quarn

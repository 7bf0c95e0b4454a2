/*
 * Turns numbers into text by way of their decimal digits instead of by arithmetic on the value.
 * `std::to_chars` or `std::to_string` writes the number in full, `ReadFormat` reduces the format
 * to counts of digits, and `Reshape` rounds, trims, pads and groups the string to fit them. The
 * template helpers at the end work on plain strings and share nothing with the number code.
 */
#include "core/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quarn {
namespace {

struct NumberFormat {
    std::size_t wholeDigits = 1;
    std::size_t fewestDecimals = 0;
    // The largest possible count stands for no limit, so with an empty format `Reshape` drops no
    // decimals.
    std::size_t mostDecimals = std::string::npos;
    bool grouped = false;
};

NumberFormat ReadFormat(std::string_view format) {
    if (format.empty())
        return {};
    // Exactly one digit may follow the N: "N2" becomes {1, 2, 2, true}, while "N10" falls through
    // to the check below and throws.
    if (format.size() == 2 && format[0] == 'N' && format[1] >= '0' && format[1] <= '9') {
        const std::size_t decimals = format[1] - '0';
        return {1, decimals, decimals, true};
    }
    if (format.find_first_not_of("0#.") != std::string_view::npos)
        throw std::invalid_argument("unknown number format '" + std::string(format) + "'");

    const auto whole = format.substr(0, format.find('.'));
    // Without a point, `whole.size() + 1` lies past the end, where `substr` would throw; the
    // `std::min` gives an empty part instead. "0.##" splits into "0" and "##" and becomes {1, 0,
    // 2, false}.
    const auto decimals = format.substr(std::min(whole.size() + 1, format.size()));
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    return {std::max<std::size_t>(zeros(whole), 1), zeros(decimals), decimals.size(), false};
}

// Carries through trailing nines: "199" becomes "200". "999" becomes "1000", which grows at the
// front, so the number of decimals at the back stays right.
void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// `plain` is a number in full, such as "-1234.567".
std::string Reshape(std::string_view plain, const NumberFormat& format) {
    const bool negative = plain.starts_with('-');
    plain.remove_prefix(negative);
    const auto whole = plain.substr(0, plain.find('.'));
    const auto fraction = plain.substr(std::min(whole.size() + 1, plain.size()));

    std::size_t decimals = std::min(fraction.size(), format.mostDecimals);
    // From here on the digits carry no point; the last `decimals` of them are the fraction.
    std::string digits = std::string(whole).append(fraction.substr(0, decimals));
    // The first dropped digit alone decides. With two decimals, 1.995 is cut to "199", the dropped
    // 5 rounds it to "200", and the result is 2.00.
    if (decimals < fraction.size() && fraction[decimals] >= '5')
        AddOneToLastDigit(digits);
    // Stops at `fewestDecimals`, so zeros of the whole part are never taken: 2.50 under "0.##"
    // gives 2.5, and 100 stays 100.
    for (; decimals > format.fewestDecimals && digits.back() == '0'; --decimals)
        digits.pop_back();
    for (; decimals < format.fewestDecimals; ++decimals)
        digits.push_back('0');
    if (digits.size() < format.wholeDigits + decimals)
        digits.insert(0, format.wholeDigits + decimals - digits.size(), '0');

    // Tested after rounding, so that -0.004 under "0.00" gives 0.00 without a sign.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::size_t at = digits.size() - decimals;
    if (decimals > 0)
        digits.insert(at, 1, '.');
    // `at` starts at the end of the whole part and moves left: 1234567 gets commas at 4 and then
    // at 1. Three digits or fewer get none, so no comma can lead the number.
    while (format.grouped && at > 3)
        digits.insert(at -= 3, 1, ',');
    return negative && !isZero ? '-' + digits : digits;
}

template <class Real>
std::string RealText(Real value, std::string_view format) {
    // Neither NaN nor an infinity has digits for `Reshape` to work on. They return before the
    // format is read, so here even an unknown format does not throw.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    std::array<char, 400> plain;  // A double written out in full takes up to 327 characters.
    // Without a precision this writes the shortest decimal that reads back as the same `Real`. It
    // must therefore run on the float itself: widened to double first, 0.1f would show its stored
    // error.
    const auto end = std::to_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed).ptr;
    return Reshape({plain.data(), end}, ReadFormat(format));
}

}  // namespace

std::string NumberText(double value, std::string_view format) {
    return RealText(value, format);
}

std::string NumberText(float value, std::string_view format) {
    return RealText(value, format);
}

std::string NumberText(std::int64_t value, std::string_view format) {
    // Stays in integers, so large values keep every digit that a double would lose.
    return Reshape(std::to_string(value), ReadFormat(format));
}

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const bool braced = format[at] == '{' && at + 2 < format.size() && format[at + 2] == '}';
        // A character below '0' wraps to a huge index and one too high exceeds the count; both
        // leave the brace as plain text.
        const std::size_t index = braced ? static_cast<std::size_t>(format[at + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            // Together with the loop's own step this skips all three characters. Inserted values
            // are not searched for placeholders.
            at += 2;
        } else {
            text += format[at];
        }
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position, and the loop would not end.
    if (from.empty())
        return text;
    // Goes on behind the inserted text, so `to` may contain `from`: "a" to "aa" turns "aba" into
    // "aabaa".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace quarn

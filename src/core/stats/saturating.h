// Sums of currency and experience, and reals made whole, stop at the 32-bit limits; they never wrap.
#pragma once

#include <cstdint>
#include <limits>

namespace quarn {

constexpr int Saturate(std::int64_t value) {
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    return value < lowest ? lowest : value > highest ? highest : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// To the nearest integer, halves to the even neighbour; 0 for what is not a number.
int RoundToInt(double value);
/// Toward zero; 0 for what is not a number.
int TruncateToInt(double value);

}  // namespace quarn

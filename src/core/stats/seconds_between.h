// The time between two moments that may come from a save or a service, and so may be any number at all.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quarn {

/// Never overflows, and leaves room to add a moment or an amount to it.
constexpr std::int64_t SecondsBetween(std::int64_t from, std::int64_t to) {
    constexpr std::int64_t farthest = std::int64_t{1} << 60;
    return std::clamp(to, -farthest, farthest) - std::clamp(from, -farthest, farthest);
}

}  // namespace quarn

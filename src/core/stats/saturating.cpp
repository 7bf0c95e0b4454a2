#include "core/stats/saturating.h"

#include <algorithm>
#include <cmath>

namespace quarn {
namespace {

/// Within what a 64-bit integer holds, and so past the 32-bit limits on either side; 0 for what is not a number.
double Clamped(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -1e18, 1e18);
}

}  // namespace

int RoundToInt(double value) {
    return Saturate(std::llrint(Clamped(value)));
}

int TruncateToInt(double value) {
    return Saturate(static_cast<std::int64_t>(Clamped(value)));
}

}  // namespace quarn

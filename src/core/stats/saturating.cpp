#include "core/stats/saturating.h"

#include <algorithm>
#include <cmath>

namespace quarn {

int RoundToInt(double value) {
    if (std::isnan(value))
        return 0;
    return Saturate(std::llrint(std::clamp(value, -1e18, 1e18)));
}

}  // namespace quarn

#include "core/stats/weighted_randomizer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/platform.h"
#include "engine/run_wide.h"

namespace quarn {

namespace {

struct PickSource {
    Random random{Platform::Current().NewSeed()};
};

}  // namespace

std::size_t WeightedRandomizer::TakeOne(const std::vector<int>& weights) {
    if (weights.empty())
        throw std::invalid_argument("there is nothing to pick from");

    std::uint64_t sum = 0;
    for (int weight : weights)
        sum += std::max(weight, 0);
    if (sum == 0)
        return weights.size() - 1;

    auto roll = static_cast<std::int64_t>(RunWide<PickSource>().random.Next() % sum);
    std::size_t index = 0;
    while (roll >= weights[index])
        roll -= std::max(weights[index++], 0);
    return index;
}

}  // namespace quarn

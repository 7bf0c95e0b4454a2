// Picks an entry with a chance in proportion to its weight: `WeightedRandomizer<T>::From(weights).TakeOne()`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/random.h"
#include "engine/run_wide.h"

namespace quarn {

/// Seeded from the platform's seeds when it is made. Automatic play does not seed it again.
struct PickSource {
    PickSource();

    Random random;
};

/// The picks of one entry type share a source, made on the first pick of that type, so that with a fixed seed what a
/// box gives does not hang on how many battle actions were picked before it.
template <class T>
struct PickSourceOf : PickSource {};

/// From 0 up to, but not including, `sum`.
std::int64_t RollForPick(PickSource& source, std::int64_t sum);

template <class T>
class WeightedRandomizer {
public:
    /// A negative weight counts as 0.
    using Weights = std::vector<std::pair<T, int>>;

    static WeightedRandomizer From(Weights spawnRate) { return WeightedRandomizer(std::move(spawnRate)); }

    /// Lightest first; equal weights keep their order, so that a seeded run repeats.
    static Weights Sort(Weights weights) {
        std::ranges::stable_sort(weights, {}, &Weights::value_type::second);
        return weights;
    }

    /// The last entry when every weight is 0. Throws `std::invalid_argument` when there is none.
    T TakeOne() const {
        if (weights.empty())
            throw std::invalid_argument("there is nothing to pick from");

        const Weights sorted = Sort(weights);
        std::int64_t sum = 0;
        for (const auto& [entry, weight] : sorted)
            sum += std::max(weight, 0);

        std::int64_t roll = sum > 0 ? RollForPick(RunWide<PickSourceOf<T>>(), sum) : 0;
        for (const auto& [entry, weight] : sorted) {
            if (roll < weight)
                return entry;
            roll -= std::max(weight, 0);
        }
        return sorted.back().first;
    }

private:
    explicit WeightedRandomizer(Weights weights) : weights(std::move(weights)) {}

    Weights weights;
};

/// One of the records, each by its `randomWeight`; null for an empty list.
template <class Entry>
const Entry* PickByWeight(const std::vector<Entry>& entries) {
    using Picker = WeightedRandomizer<const Entry*>;
    typename Picker::Weights weights;
    for (const Entry& entry : entries)
        weights.emplace_back(&entry, entry.randomWeight);
    return entries.empty() ? nullptr : Picker::From(std::move(weights)).TakeOne();
}

}  // namespace quarn

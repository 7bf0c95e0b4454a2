// Picks an entry with a chance in proportion to its weight.
#pragma once

#include <cstddef>
#include <vector>

namespace quarn {

/// It has a random source of its own, which nobody seeds again during a run.
class WeightedRandomizer {
public:
    /// The picked index; the last one when every weight is 0. A negative weight counts as 0.
    /// Throws `std::invalid_argument` for an empty list.
    static std::size_t TakeOne(const std::vector<int>& weights);

    /// Among records that have a `randomWeight`; null for an empty list.
    template <class Entry>
    static const Entry* TakeOneOf(const std::vector<Entry>& entries) {
        std::vector<int> weights;
        for (const Entry& entry : entries)
            weights.push_back(entry.randomWeight);
        return entries.empty() ? nullptr : &entries[TakeOne(weights)];
    }
};

}  // namespace quarn

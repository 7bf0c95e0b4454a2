// The monkey's choices. The same seed makes the same ones.
#pragma once

#include <iterator>

#include "engine/platform/random.h"

namespace quarn {

class Dice : public Random {
public:
    using Random::Random;

    bool OneIn(int count) { return Range(0, count) == 0; }
    std::size_t Below(std::size_t count) { return count ? Next() % count : 0; }

    /// `choices` must not be empty.
    template <class Choices>
    decltype(auto) Pick(Choices& choices) {
        return *std::next(std::begin(choices), Below(std::size(choices)));
    }
};

}  // namespace quarn

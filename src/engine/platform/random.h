// A random source that gives the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>

namespace quarn {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }
    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);

private:
    std::uint64_t state;
};

}  // namespace quarn

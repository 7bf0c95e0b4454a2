// A figure is what a benchmark measures: the milliseconds of an iteration or, if it sets a counter, that counter,
// whose name is the unit. To add one, write the benchmark and a `const Limit` beside it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <variant>

namespace quarn {

struct AtMost {
    double value;
};

struct AtLeast {
    double value;
};

/// At most a multiple of another benchmark, which measures the least that such work can cost on this machine.
struct TimesFloor {
    double times;
    std::string floor;
};

struct Limit {
    using Bound = std::variant<AtMost, AtLeast, TimesFloor>;

    /// `figure` is the benchmark's name, as the report prints it.
    Limit(std::string figure, Bound bound);
};

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start = Clock::now();
};

}  // namespace quarn

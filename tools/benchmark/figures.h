// A figure is a benchmark held to a multiple of a floor: another benchmark, of the least that such work can cost on
// this machine. To add one, put a file in this folder with the benchmarks and a `const Limit` for each figure.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace quarn {

struct Limit {
    /// Both are names of benchmarks, as the report prints them.
    Limit(std::string figure, double times, std::string floor);
    /// For a figure that has a time of its own to keep, such as a frame.
    Limit(std::string figure, double milliseconds);
};

/// An empty folder under the system's temporary one, removed with its holder. Set TMPDIR to measure another disk.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::string path;
};

}  // namespace quarn

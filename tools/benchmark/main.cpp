// Runs the benchmarks in shuffled rounds, then prints the median of each figure beside its floor and its limit.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/platform/log.h"
#include "figures.h"

namespace quarn {
namespace {

struct Figure {
    std::string name;
    /// A multiple of the floor, or milliseconds when there is none.
    double limit;
    std::string floor;
};

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

class Timings : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                errors[run.run_name.function_name] = run.error_message;
            else if (run.run_type == Run::RT_Iteration)
                rounds[run.run_name.function_name].push_back(run.real_accumulated_time / run.iterations * 1000);
        }
    }

    /// Answers whether every figure that was measured keeps its limit.
    bool Print() {
        bool allKept = errors.empty();
        fmt::print("{:<36}{:>11}{:>11}{:>11}{:>9}\n", "figure", "ms", "floor ms", "limit ms", "x floor");
        for (const auto& [name, times] : rounds) {
            fmt::print("{:<36}{:>11.3f}", name, Median(name));
            const auto figure = std::ranges::find(Figures(), name, &Figure::name);
            if (figure != Figures().end())
                allKept &= PrintLimit(*figure);
            fmt::print("\n");
        }
        for (const auto& [name, message] : errors)
            fmt::print("{:<36}FAILED: {}\n", name, message);
        return allKept;
    }

private:
    double Median(const std::string& name) {
        auto& times = rounds.at(name);
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    bool PrintLimit(const Figure& figure) {
        const double measured = Median(figure.name);
        double limit = figure.limit;
        if (figure.floor.empty()) {
            fmt::print("{:>11}{:>11.3f}{:>9}", "", limit, "");
        } else if (rounds.contains(figure.floor)) {
            const double floor = Median(figure.floor);
            limit *= floor;
            fmt::print("{:>11.3f}{:>11.3f}{:>9.2f}", floor, limit, measured / floor);
        } else {
            fmt::print("  (its floor, {}, was not run)", figure.floor);
            return true;
        }
        fmt::print("  {}", measured <= limit ? "ok" : "TOO SLOW");
        return measured <= limit;
    }

    std::map<std::string, std::vector<double>> rounds;
    std::map<std::string, std::string> errors;
};

std::string MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarn-benchmark-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

Limit::Limit(std::string figure, double times, std::string floor) {
    Figures().push_back({std::move(figure), times, std::move(floor)});
}

Limit::Limit(std::string figure, double milliseconds) : Limit(std::move(figure), milliseconds, "") {}

ScratchFolder::ScratchFolder() : path(MakeFolder()) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace quarn

int main(int argc, char** argv) {
    using namespace quarn;
    // Shuffling lets a figure and its floor meet the same disk and the same load. The command line overrides both.
    std::string rounds = "--benchmark_repetitions=7", shuffle = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {rounds.data(), shuffle.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    Log::SetPrintedLevel(LogLevel::Warning);
    Timings timings;
    benchmark::RunSpecifiedBenchmarks(&timings);
    benchmark::Shutdown();
    return timings.Print() ? 0 : 1;
}

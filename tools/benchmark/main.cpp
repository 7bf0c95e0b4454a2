// Runs the benchmarks in shuffled rounds, then prints the median of each figure beside its floor and its limit.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/platform/log.h"
#include "figures.h"

namespace quarn {
namespace {

// Limits are constants at namespace scope in several source files, whose order of construction is
// not fixed. A static inside a function exists as soon as the first of them asks for it.
std::map<std::string, Limit::Bound>& Bounds() {
    static std::map<std::string, Limit::Bound> bounds;
    return bounds;
}

// Keeps about three significant digits: 0.1234 gives 0.123, 3.456 gives 3.46, 45.67 gives 45.7 and
// 123.4 gives 123.
std::string Rounded(double value) {
    return fmt::format("{:.{}f}", value, value < 1 ? 3 : value < 10 ? 2 : value < 100 ? 1 : 0);
}

class Report : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The function's name comes without suffixes for iterations or manual time, so it
            // equals the name a Limit gives, such as "StageWin/sql".
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                errors[name] = run.error_message;
            } else if (run.run_type == Run::RT_Iteration) {
                // With repetitions the library also reports aggregates such as its own mean, which
                // the run type keeps out. The accumulated time is in seconds: 0.25 over 100
                // iterations is 2.5 ms.
                const bool isTime = run.counters.empty();
                figures[name].unit = isTime ? "ms" : run.counters.begin()->first;
                figures[name].rounds.push_back(isTime ? run.real_accumulated_time / run.iterations * 1000
                                                      : run.counters.begin()->second.value);
                // Median and the printed range both rely on this order.
                std::ranges::sort(figures[name].rounds);
            }
        }
    }

    /// Answers whether every figure that was measured keeps its limit.
    bool Print() const {
        constexpr auto row = "{:<28}{:>8} {:<12}{:<16}{:>7}  {:<23}{}\n";
        fmt::print(row, "figure", "median", "", "range", "floor", "limit", "");
        // A benchmark that reported an error fails the whole run, even if all measured figures
        // keep their limits.
        bool allKept = errors.empty();
        for (const auto& [name, figure] : figures) {
            const Verdict verdict = Judge(name, figure.Median());
            const char* outcome = verdict.limit.empty() ? "" : verdict.isKept ? "ok" : "MISSED";
            fmt::print(row, name, Rounded(figure.Median()), figure.unit,
                       Rounded(figure.rounds.front()) + " - " + Rounded(figure.rounds.back()), verdict.floor,
                       verdict.limit, outcome);
            allKept &= verdict.isKept;
        }
        for (const auto& [name, message] : errors)
            fmt::print("{:<28}FAILED: {}\n", name, message);
        return allKept;
    }

private:
    struct Figure {
        std::string unit;
        /// Lowest first.
        std::vector<double> rounds;

        // Of seven rounds this is the fourth lowest; of an even number it is the upper of the
        // middle two. There is at least one round, since a figure is created only when one is
        // added.
        double Median() const { return rounds[rounds.size() / 2]; }
    };

    struct Verdict {
        std::string floor;
        std::string limit;
        bool isKept = true;
    };

    Verdict Judge(const std::string& name, double measured) const {
        if (!Bounds().contains(name))
            return {};
        const Limit::Bound& bound = Bounds().at(name);
        if (const auto* most = std::get_if<AtMost>(&bound))
            return {"", fmt::format("at most {}", most->value), measured <= most->value};
        if (const auto* least = std::get_if<AtLeast>(&bound))
            return {"", fmt::format("at least {}", least->value), measured >= least->value};

        const auto& [times, floorName] = std::get<TimesFloor>(bound);
        // Without its floor, as when a filter left that out, a figure is shown but not judged, and
        // isKept stays true.
        if (!figures.contains(floorName))
            return {"not run"};
        const double floor = figures.at(floorName).Median();
        // With a floor of 2 ms, a measured 3 ms and a limit of 2 times, this prints "at most 2x,
        // is 1.50x" and is kept, as 3 <= 4. The comparison uses unrounded values, so 4.002 ms
        // prints 2.00x and is still missed.
        return {Rounded(floor), fmt::format("at most {}x, is {:.2f}x", times, measured / floor),
                measured <= times * floor};
    }

    std::map<std::string, Figure> figures;
    std::map<std::string, std::string> errors;
};

}  // namespace

// The first limit for a name stays; emplace ignores a second one.
Limit::Limit(std::string figure, Bound bound) {
    Bounds().emplace(std::move(figure), std::move(bound));
}

}  // namespace quarn

int main(int argc, char** argv) {
    using namespace quarn;
    // Shuffling lets a figure and its floor meet the same disk and the same load. The command line overrides both.
    std::string rounds = "--benchmark_repetitions=7", shuffle = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // The defaults go right after the program's name, because the last of two equal flags wins.
    // The vector only points into the two strings, which must therefore outlive Initialize.
    arguments.insert(arguments.begin() + 1, {rounds.data(), shuffle.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    // The limits are set for the software renderer. Sound is read and mixed, with or without a sound card, but unheard.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Log::SetPrintedLevel(LogLevel::Warning);
    Report report;
    try {
        // An exception that leaves a benchmark ends the run without a report. SkipWithError costs
        // only that benchmark's figure, which is then listed as FAILED.
        benchmark::RunSpecifiedBenchmarks(&report);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return report.Print() ? EXIT_SUCCESS : EXIT_FAILURE;
}

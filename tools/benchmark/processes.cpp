// The game's start and its peak memory against a bare window's. Each is a process of its own, which stops itself when
// it has got to where it is measured.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "figures.h"
#include "harness/temp_folder.h"

namespace quarn {
namespace {

std::string Beside(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

class StoppedProcess {
public:
    /// Returns when the program has stopped itself. It saves in a folder of its own.
    StoppedProcess(std::string program, std::string preloaded = "") {
        program = Beside(program);
        std::vector<std::string> settings{"XDG_DATA_HOME=" + folder.path, "TMPDIR=" + folder.path};
        if (!preloaded.empty())
            settings.push_back("LD_PRELOAD=" + Beside(preloaded));
        // Of two settings of one name the first counts.
        std::vector<char*> environment;
        for (std::string& setting : settings)
            environment.push_back(setting.data());
        for (char** inherited = environ; *inherited; ++inherited)
            environment.push_back(*inherited);
        environment.push_back(nullptr);
        char* const arguments[] = {program.data(), nullptr};

        const Stopwatch watch;
        int status = 0;
        if (posix_spawn(&id, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0 ||
            waitpid(id, &status, WUNTRACED) != id || !WIFSTOPPED(status))
            throw std::runtime_error(program + " ended before it could be measured");
        seconds = watch.Seconds();
    }

    ~StoppedProcess() {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    /// Of resident memory, the libraries' and the software renderer's included.
    double PeakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        for (std::string word; status >> word;)
            if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
                return kilobytes / 1024;
        throw std::runtime_error("the system does not tell a process's peak memory");
    }

    double seconds = 0;

private:
    const TempFolder folder;
    pid_t id = 0;
};

constexpr const char* stopAtFirstFrame = "quarn-stop-at-first-frame.so";

void FirstFrame(benchmark::State& state, const char* program) {
    for (auto _ : state)
        state.SetIterationTime(StoppedProcess(program, stopAtFirstFrame).seconds);
}

void PeakMemory(benchmark::State& state, const char* program, const char* preloaded) {
    for (auto _ : state)
        state.counters["MB"] = StoppedProcess(program, preloaded).PeakMegabytes();
}

BENCHMARK_CAPTURE(FirstFrame, bare_window, "quarn-bare-window")->UseManualTime()->Iterations(1)->Repetitions(15);
BENCHMARK_CAPTURE(FirstFrame, title, "quarn")->UseManualTime()->Iterations(1)->Repetitions(15);
BENCHMARK_CAPTURE(PeakMemory, bare_window, "quarn-bare-window", stopAtFirstFrame)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, battle, "quarn-full-battle", "")->Iterations(1)->Repetitions(1);

const Limit limits[] = {
    {"FirstFrame/title", TimesFloor{3, "FirstFrame/bare_window"}},
    {"PeakMemory/battle", TimesFloor{2.5, "PeakMemory/bare_window"}},
};

}  // namespace
}  // namespace quarn

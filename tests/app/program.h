// Runs the built programs as a user's shell would.
#pragma once

#include <sys/wait.h>

#include <filesystem>

#include "support/engine_test.h"

namespace quarn {

inline std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

struct Outcome {
    /// -1 after a signal.
    int exitCode;
    std::string out;
    std::string errors;
};

/// The command finds the programs by their names.
inline Outcome RunShell(const std::string& command, const std::string& input = {}) {
    const TempFolder streams;
    const std::string in = streams.path + "/in", out = streams.path + "/out", errors = streams.path + "/errors";
    ReplaceFile(in, input);
    // Through pipes, which a program can write to even while it plays at having a full disk.
    ReplaceFile(streams.path + "/script", "set -o pipefail\nPATH='" + ProgramFolder() + "':$PATH\n{ { " + command +
                                              "\n} <'" + in + "' 2>&3 | cat >'" + out + "'; } 3>&1 | cat >'" + errors +
                                              "'\n");
    const int status = std::system(("bash '" + streams.path + "/script'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out).value(), ReadFile(errors).value()};
}

}  // namespace quarn

/*
 * Copies log lines from a recorder's lowest level upwards, and tracks whether faults are currently
 * expected.
 */
#include "support/log_recorder.h"

#include <algorithm>

namespace quarn {
namespace {

// A count and not a flag, so that when two overlap, the end of one leaves faults expected.
int faultsAreExpected = 0;

}  // namespace

LogRecorder::LogRecorder(LogLevel lowest) {
    Log::Written().Add(this, [this, lowest](LogLevel level, std::string_view text) {
        if (level >= lowest)
            lines.emplace_back(text);
    });
}

bool LogRecorder::Has(std::string_view part) const {
    return std::ranges::any_of(lines, [part](const std::string& line) { return line.find(part) != line.npos; });
}

ExpectedFaults::ExpectedFaults() : LogRecorder(LogLevel::Fault) {
    ++faultsAreExpected;
}

ExpectedFaults::~ExpectedFaults() {
    --faultsAreExpected;
}

bool ExpectedFaults::AnyLives() {
    return faultsAreExpected > 0;
}

}  // namespace quarn

// Lets a test read the log.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace quarn {

/// Collects the log for as long as it lives.
class LogRecorder : public Tracked {
public:
    explicit LogRecorder(LogLevel lowest = LogLevel::Info);

    bool Has(std::string_view part) const;

    std::vector<std::string> lines;
};

/// While it lives faults are collected, and do not fail the test.
class ExpectedFaults : public LogRecorder {
public:
    ExpectedFaults();
    ~ExpectedFaults() override;

    static bool AnyLives();
};

}  // namespace quarn

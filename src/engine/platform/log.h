// The log. It goes to standard error, a line an entry.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace quarn {

/// A fault is a bug that was caught: it fails a test and the scripted player.
enum class LogLevel { Info, Warning, Error, Fault };

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static Event<LogLevel, std::string_view>& Written();
    /// Entries below this level still reach `Written`, but are not printed.
    static void SetPrintedLevel(LogLevel level);
};

}  // namespace quarn

/*
 * Prints entries from a set level up and passes every entry on to the listeners of one shared
 * event.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace quarn {
namespace {

LogLevel printedLevel = LogLevel::Info;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Indexed by the level's number, so the order must be that of `LogLevel`.
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "fault: "};
    if (level >= printedLevel)
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    Written().Raise(level, text);
}

Event<LogLevel, std::string_view>& Log::Written() {
    static Event<LogLevel, std::string_view> written;
    return written;
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

}  // namespace quarn

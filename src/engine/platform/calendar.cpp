/*
 * Tells the time from `Now`, where `offset` has two meanings: a shift added to the device's clock,
 * or, for a clock with a given start, the time itself.
 */
#include "engine/platform/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace quarn {

Calendar::Calendar(std::optional<std::int64_t> start)
    : followsDevice(!start), offset(static_cast<double>(start.value_or(0))) {}

std::int64_t Calendar::UtcSeconds() const {
    return static_cast<std::int64_t>(std::floor(Now()));
}

LocalTime Calendar::Local() const {
    const double now = Now();
    // Rounds down so that times before 1970 work: -0.5 becomes second -1 and millisecond 500.
    const auto seconds = static_cast<std::time_t>(std::floor(now));
    std::tm parts{};
    (followsDevice ? localtime_r : gmtime_r)(&seconds, &parts);
    // `std::tm` counts years from 1900 and months from 0.
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .weekday = parts.tm_wday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .millisecond = static_cast<int>((now - std::floor(now)) * 1000)};
}

void Calendar::OnFrame(double seconds) {
    // The device's clock advances by itself; adding frames would count the time twice.
    if (!followsDevice)
        offset += seconds;
}

double Calendar::Now() const {
    const std::chrono::duration<double> device = std::chrono::system_clock::now().time_since_epoch();
    return followsDevice ? device.count() + offset : offset;
}

}  // namespace quarn

// The calendar clock: the device's own, or one that starts at a given moment and moves with the frames.
#pragma once

#include <cstdint>
#include <optional>

namespace quarn {

struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int weekday = 4;  ///< Sunday is 0.
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Calendar {
public:
    /// `start` is in seconds since 1970. A clock that is given one keeps UTC as its local time.
    explicit Calendar(std::optional<std::int64_t> start = {});

    /// Seconds since 1970-01-01 UTC.
    std::int64_t UtcSeconds() const;
    LocalTime Local() const;

    void Skip(double seconds) { offset += seconds; }
    /// The engine reports each frame's length.
    void OnFrame(double seconds);

private:
    double Now() const;

    bool followsDevice;
    double offset;
};

}  // namespace quarn

// The one source of everything outside the game, so that a test can set it and a run can be repeated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/calendar.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"

namespace quarn {

enum class PlatformKind { Android, Ios, Desktop };

constexpr const char* EnumNames(PlatformKind) {
    return "android ios desktop";
}

struct PlatformSettings {
    std::string dataFolder;
    PlatformKind kind = PlatformKind::Android;
    std::optional<std::uint64_t> seed;
    /// Seconds since 1970. With it the calendar follows the frames, not the device.
    std::optional<std::int64_t> now;
    /// Whether the run counts as drawn from its start, before any window opens. A run that is never drawn is silent:
    /// the volume channels read 0.
    bool graphicsDevice = false;
};

class Platform {
public:
    /// Throws `std::runtime_error` when the data folder cannot be used.
    explicit Platform(const PlatformSettings& settings);
    ~Platform();

    static Platform& Current();

    const PlatformKind kind;
    const std::string dataFolder;

private:
    FolderLock lock;
    Random seeds;

public:
    Calendar calendar;
    Preferences preferences;
    /// The game's shared random source. What is only for the eye takes a `Random` of its own, from `NewSeed`.
    Random random;

    std::uint64_t NewSeed() { return seeds.Next(); }
    /// Never repeats, whatever the seed.
    static std::string NewGuid();
    /// The same, but beginning with the time, so that ids made one after another sort next to each other in an index.
    /// For ids, not for secrets.
    static std::string NewRecordGuid();
    /// A GUID made on first use and kept in the data folder.
    const std::string& DeviceId();

    /// Whether the frames can be drawn: while a window is open, or from the start when the settings say so.
    bool HasGraphicsDevice() const { return graphicsDevice || openWindows > 0; }
    /// A window counts itself from its opening to its end.
    void CountWindow(int change) { openWindows += change; }

    /// The game ends after this frame.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

private:
    const bool graphicsDevice;
    int openWindows = 0;
    std::string deviceId;
    bool isQuitting = false;
};

inline Preferences& Prefs() {
    return Platform::Current().preferences;
}

}  // namespace quarn

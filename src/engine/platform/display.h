// What the game knows of its screen and asks of it. The window, where there is one, keeps it true and carries it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace quarn {

class Display {
public:
    struct Mode {
        int width = 0;
        int height = 0;
        bool fullScreen = false;

        bool operator==(const Mode&) const = default;
    };

    static constexpr int lowQuality = 1;
    static constexpr int highQuality = 3;

    static Display& Current();

    /// In pixels.
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    void SetSize(int newWidth, int newHeight);

    /// From `lowQuality` to `highQuality`.
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level);

    void RequestResolution(int newWidth, int newHeight, bool fullScreen) {
        requestedMode = Mode{newWidth, newHeight, fullScreen};
    }
    const std::optional<Mode>& RequestedMode() const { return requestedMode; }

    /// Has this frame written to a PNG file once it is drawn. Without a window no file ever appears.
    void RequestCapture(std::string path) { captures.push_back(std::move(path)); }
    bool HasCaptureRequests() const { return !captures.empty(); }
    std::vector<std::string> TakeCaptureRequests();

    /// The screen does not dim or lock.
    bool keepAwake = false;

private:
    int width = 1280;
    int height = 720;
    int qualityLevel = highQuality;
    std::optional<Mode> requestedMode;
    std::vector<std::string> captures;
};

}  // namespace quarn

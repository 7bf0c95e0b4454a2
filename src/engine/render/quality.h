// What the three quality levels change.
#pragma once

#include <climits>

#include "engine/platform/display.h"

namespace quarn {

struct Quality {
    /// The most lines that the 3D picture has; the interface is always sharp. Stretching a picture costs a software
    /// renderer as much as drawing it, so no level goes below the window's usual size.
    int lines;
    /// Samples a pixel; 0 leaves edges stepped. A level that has them must not limit the lines.
    int samples;
    /// Scales the sides of round shapes; below 1 it also thins out scattered props.
    float meshDetail;
    /// The share of a large emission that is drawn.
    float particleShare;

    /// The share of the screen, along each side.
    float Resolution(int screenLines) const { return screenLines > lines ? float(lines) / screenLines : 1; }

    static const Quality& Current() {
        static constexpr Quality levels[] = {{720, 0, 0.7f, 0.5f}, {1080, 0, 1, 0.8f}, {INT_MAX, 4, 1.4f, 1}};
        return levels[Display::Current().QualityLevel() - Display::lowQuality];
    }
};

}  // namespace quarn

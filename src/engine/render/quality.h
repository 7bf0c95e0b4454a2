// What the three quality levels change.
#pragma once

#include "engine/platform/display.h"

namespace quarn {

struct Quality {
    /// Of the 3D picture, along each side. The interface is always sharp.
    float resolution;
    /// Samples a pixel; 0 leaves edges stepped.
    int samples;
    /// Scales the sides of round shapes.
    float meshDetail;
    /// The share of a large emission that is drawn.
    float particleShare;

    static const Quality& Current() {
        static constexpr Quality levels[] = {{0.75f, 0, 0.7f, 0.5f}, {1, 0, 1, 0.8f}, {1, 4, 1.4f, 1}};
        return levels[Display::Current().QualityLevel() - Display::lowQuality];
    }
};

}  // namespace quarn

// The one small picture that holds the shapes of all particles, side by side.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/particles.h"

namespace quarn {

struct ParticleAtlas {
    static constexpr int lookCount = static_cast<int>(ParticleLook::Slash) + 1;
    static constexpr int height = 96;
    static constexpr int width = height * lookCount;

    /// One byte of coverage a pixel.
    static std::vector<std::uint8_t> Paint();

    /// `point` runs from -1 to 1 across the shape.
    static Vec2 PointOf(ParticleLook look, Vec2 point) {
        const Vec2 share = point * 0.5f + 0.5f;
        return {(static_cast<int>(look) + share.x) / lookCount, share.y};
    }
};

}  // namespace quarn

/*
 * Paints a row of square cells by working out a formula of coverage at the centre of each pixel. A
 * cell's index is cast straight to its look, so the order of the enum is the layout, which
 * `PointOf` relies on too.
 */
#include "engine/render/particle_atlas.h"

#include <algorithm>
#include <glm/common.hpp>

namespace quarn {
namespace {

/// 1 up to `inner`, 0 from `outer` on.
float Fade(float value, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, value);
}

float Coverage(ParticleLook look, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 off = glm::abs(point);
    const float glow = Fade(radius, 0, 0.97f);
    switch (look) {
        case ParticleLook::Glow:
            return glow * (0.5f + 0.5f * glow);
        case ParticleLook::Spark:
            return Fade(radius, 0.3f, 0.97f);
        case ParticleLook::Ring:
            return Fade(radius, 0.9f, 0.97f) * std::pow(glm::smoothstep(0.5f, 0.88f, radius), 2.0f);
        case ParticleLook::Star:
            return std::max(Fade(std::sqrt(off.x) + std::sqrt(off.y), 0.88f, 1.05f), 0.5f * glow * glow);
        case ParticleLook::Puff:
            return Fade(radius, 0.6f, 0.97f);
        case ParticleLook::Chip:
            return Fade(off.x * 1.4f + off.y, 0.88f, 0.97f);
        case ParticleLook::Slash:
            // A disc less a second one centred at y = -0.3, which leaves a crescent at positive y.
            return Fade(radius, 0.92f, 0.97f) * (1 - Fade(glm::length(point + Vec2(0, 0.3f)), 0.96f, 1.16f));
    }
    return 0;
}

}  // namespace

std::vector<std::uint8_t> ParticleAtlas::Paint() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In a cell of 96 pixels, x = 0 gives 0.5 / 48 - 1, about -0.99, and x = 95 gives
            // 0.99.
            const Vec2 point = (Vec2(x % height, y) + 0.5f) * (2.0f / height) - 1.0f;
            pixels.push_back(255 * Coverage(static_cast<ParticleLook>(x / height), point));
        }
    return pixels;
}

}  // namespace quarn

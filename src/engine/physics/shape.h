// The geometry behind every volume: all points within `radius` of an axis-aligned box.
#pragma once

#include <optional>

#include "engine/math.h"

namespace quarn {

/// A box has no radius; a capsule's core is an upright line.
struct Shape {
    Bounds core;
    float radius = 0;

    bool Touches(const Shape& other) const;
    /// How far along the ray, whose direction has length 1, it enters the shape. A ray that starts inside misses.
    std::optional<float> Entry(const Ray& ray) const;
};

}  // namespace quarn

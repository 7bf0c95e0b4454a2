// A surface stretched over a stack of rings: the form in which every solid is first made.
#pragma once

#include <vector>

#include "engine/math.h"

namespace quarn {

class Solid;

struct Loft {
    struct Ring {
        /// Anticlockwise from above, and as many in every ring; a single point is a tip.
        std::vector<Vec3> points;
        /// The shading does not run on across this ring.
        bool crease = false;
    };

    /// From the bottom up. Open ends are closed with a flat face.
    std::vector<Ring> rings;
    /// The last ring is joined to the first instead.
    bool closed = false;
    bool faceted = false;
};

/// The solid's shape at its size around the origin, before it is tapered, bent or dented.
Loft ShapeOf(const Solid& solid, float detail);

}  // namespace quarn

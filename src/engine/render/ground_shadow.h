// A soft dark patch on the ground under its object.
#pragma once

#include "engine/math.h"
#include "engine/render/listed.h"

namespace quarn {

/// It lies level at the height of its object, so it belongs on a model's top object, which does not jump.
class GroundShadow : public Listed<GroundShadow> {
public:
    static void Describe(Schema<GroundShadow>& schema);

    /// Across, along the object's x and z.
    Vec2 size{1.3f};
    Vec3 offset{0};
    float opacity = 0.4f;
};

}  // namespace quarn

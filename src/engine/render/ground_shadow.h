// A soft dark patch on the ground under its object.
#pragma once

#include "engine/render/geometry.h"

namespace quarn {

/// It lies at its object's feet, so it belongs on a model's top object, which neither jumps nor tilts.
class GroundShadow : public Geometry {
public:
    static void Describe(Schema<GroundShadow>& schema);

    /// Across, along the object's x and z.
    Vec2 size{1.3f};
    Vec3 offset{0};
    float opacity = 0.4f;

    void Build(MeshBuilder& builder) const override;
    void AddTo(Fingerprint& fingerprint) const override;
};

}  // namespace quarn

// Strews copies of its object's inactive children over the ground, as baked triangles and not as objects.
// The ground is the `Terrain` of an ancestor, whose space the object must share, or else level.
#pragma once

#include "engine/render/geometry.h"

namespace quarn {

class Scatter : public Geometry {
public:
    static void Describe(Schema<Scatter>& schema);

    /// Two opposite corners, as x and z.
    Vec2 from{-10};
    Vec2 to{10};
    /// Fewer are placed when there is no room.
    int count = 10;
    /// The same seed gives the same picture in every run.
    int seed = 0;
    /// The least distance between two copies.
    float spacing = 0;
    /// The least and the most.
    Vec2 scale{0.8f, 1.2f};
    Vec2 heights{-1000, 1000};

    void Build(MeshBuilder& builder) const override;
    void AddTo(Fingerprint& fingerprint) const override;
};

}  // namespace quarn

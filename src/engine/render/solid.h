// A simple coloured shape. Models are made of these; an object may carry any number.
#pragma once

#include <optional>

#include "engine/render/geometry.h"

namespace quarn {

enum class SolidShape { Box, Sphere, Capsule, Cylinder, Cone, Wedge, Dome, Ring };

constexpr const char* EnumNames(SolidShape) {
    return "box sphere capsule cylinder cone wedge dome ring";
}

class Solid : public Geometry {
public:
    static void Describe(Schema<Solid>& schema);

    /// Round shapes stand along y. A wedge is tall at the back (-z) and slopes down to the front; a ring lies flat.
    SolidShape shape = SolidShape::Box;
    /// The whole extent, around `offset`.
    Vec3 size{1};
    Vec3 offset{0};
    Quat rotation = NoRotation();
    /// An alpha below 1 makes it see-through.
    Color color;
    /// Turns `color` into this one on the way up.
    std::optional<Color> topColor;
    /// From 0, lit, to 1, its own colour whatever the light.
    float glow = 0;
    /// The top's width and depth, as shares of the bottom's.
    Vec2 taper{1};
    /// How far the top is pushed along x and z, in a curve: horns, tails, hats.
    Vec2 bend{0};
    /// The radius of a box's or a cylinder's edges.
    float round = 0;
    /// Around a round shape; 0 chooses by its size and the quality level.
    int sides = 0;
    /// Flat faces in place of smooth shading: crystals, rocks, foliage.
    bool faceted = false;
    /// Dents the surface by this share of the size.
    float rough = 0;
    /// Adds a twin on the other side of the object's x = 0: eyes, ears, horns.
    bool mirror = false;

    void Build(MeshBuilder& builder) const override;
    void AddTo(Fingerprint& fingerprint) const override;
};

}  // namespace quarn

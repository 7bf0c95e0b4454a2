// What one camera sees in one frame, culled and in drawing order. Building it needs no window; `ViewPainter` draws it.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/ui/geometry.h"

namespace quarn {

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Mat4 toWorld;
    float distance;
};

/// A corner of a particle's square. The colour is multiplied by its opacity; the alpha is how much it hides.
struct ParticleVertex {
    Vec3 position;
    Vec2 atlasPoint;
    std::array<std::uint8_t, 4> color;
};

struct ViewList {
    /// `pixels` is the part of the screen that the camera fills.
    ViewList(const Camera& camera, const Box& pixels);

    std::size_t TriangleCount() const;

    Box pixels;
    ClearMode clear;
    Color background;
    Lighting lighting;
    Vec3 eye;
    Mat4 worldToClip;
    /// The same from the origin, for the sky, which is always equally far.
    Mat4 directionToClip;
    /// Nearest first, so that what is hidden is not shaded.
    std::vector<MeshDraw> opaque;
    /// Farthest first.
    std::vector<MeshDraw> seeThrough;
    /// Four a particle.
    std::vector<ParticleVertex> particles;
};

}  // namespace quarn

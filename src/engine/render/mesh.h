// Baked triangles with a colour at each corner, and the builder that geometry adds them to.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math.h"

namespace quarn {

std::array<std::uint8_t, 4> ToBytes(Color color);

struct MeshVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    std::array<std::uint8_t, 4> color;
    /// The shares of glow and of rim light; the rest is padding.
    std::array<std::uint8_t, 4> finish;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    /// The opaque triangles, then the see-through ones.
    std::vector<std::uint32_t> indices;
    std::size_t opaqueIndexCount = 0;
    Bounds bounds;
};

class MeshBuilder {
public:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Color color;
        float glow = 0;
        float rim = 0;
    };

    explicit MeshBuilder(float detail) : detail(detail) {}

    /// See `Quality::meshDetail`.
    float detail;
    /// Where there is uneven ground: its height under a point of the mesh, for shadows to lie on.
    std::function<float(Vec3)> groundHeight;

    /// Takes what is added from now on into the mesh's space.
    void SetTransform(const Mat4& value);
    const Mat4& Transform() const { return transform; }

    std::uint32_t Add(const Corner& corner);
    /// A convex polygon of added corners, anticlockwise from outside.
    void AddFace(std::span<const std::uint32_t> corners);

    Mesh Finish();

private:
    Mesh mesh;
    std::vector<std::uint32_t> seeThrough;
    Mat4 transform{1};
    Mat4 normalTransform{1};
    bool mirrored = false;
};

}  // namespace quarn

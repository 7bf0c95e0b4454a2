/*
 * Collects corners and faces into one mesh, with normals and colours packed into bytes.
 * `SetTransform` acts on what is added after it, and `Add` returns the index that `AddFace` takes.
 * Opaque and see-through triangles are gathered apart until `Finish` joins them and moves the mesh
 * out, so it comes last.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace quarn {

std::array<std::uint8_t, 4> ToBytes(Color color) {
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void MeshBuilder::SetTransform(const Mat4& value) {
    transform = value;
    const float volume = glm::determinant(glm::mat3(value));
    // The inverse transpose keeps normals upright on the surface under uneven scaling. A transform
    // that flattens has no inverse, so normals then stay as given.
    normalTransform = volume == 0 ? Mat4(1) : Mat4(glm::transpose(glm::inverse(glm::mat3(value))));
    // A mirroring transform reverses the winding, which `AddFace` undoes by swapping two corners.
    mirrored = volume < 0;
}

std::uint32_t MeshBuilder::Add(const Corner& corner) {
    Vec3 normal(normalTransform * Vec4(corner.normal, 0));
    const float length = glm::length(normal);
    // A length of 127 fits a signed byte. A normal of no length becomes straight up instead of
    // dividing by zero.
    normal = length > 0 ? normal * (127 / length) : Vec3(0, 127, 0);
    mesh.vertices.push_back({Vec3(transform * Vec4(corner.position, 1)),
                             {std::int8_t(normal.x), std::int8_t(normal.y), std::int8_t(normal.z), 0},
                             ToBytes(corner.color),
                             ToBytes({corner.glow, corner.rim, 0, 0})});
    return mesh.vertices.size() - 1;
}

void MeshBuilder::AddFace(std::span<const std::uint32_t> corners) {
    // One corner with alpha below 255 makes the whole face see-through.
    const bool opaque = std::ranges::all_of(corners, [&](auto at) { return mesh.vertices[at].color[3] == 255; });
    auto& indices = opaque ? mesh.indices : seeThrough;
    // A fan around the first corner, so the face should be convex: five corners give 0 1 2, 0 2 3
    // and 0 3 4, and fewer than three give nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const std::uint32_t second = corners[mirrored ? i : i - 1];
        const std::uint32_t third = corners[mirrored ? i - 1 : i];
        // Leaves out triangles that name a corner twice, as they have no area.
        if (corners[0] != second && second != third && third != corners[0])
            indices.insert(indices.end(), {corners[0], second, third});
    }
}

Mesh MeshBuilder::Finish() {
    // Taken before the see-through indices are appended, so it also marks where they begin.
    mesh.opaqueIndexCount = mesh.indices.size();
    mesh.indices.insert(mesh.indices.end(), seeThrough.begin(), seeThrough.end());
    mesh.vertices.shrink_to_fit();
    if (!mesh.vertices.empty()) {
        Vec3 least = mesh.vertices.front().position;
        Vec3 most = least;
        for (const MeshVertex& vertex : mesh.vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
        // The middle and the full size: from 1 to 3 gives 2 and 2. An empty mesh keeps its default
        // bounds.
        mesh.bounds = {(least + most) * 0.5f, most - least};
    }
    return std::move(mesh);
}

}  // namespace quarn

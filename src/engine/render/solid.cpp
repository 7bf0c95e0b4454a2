/*
 * Turns the description of a coloured shape into triangles. Build asks ShapeOf for a loft of
 * rings, Skin joins these into faces over indexed points, Build then tapers, bends, dents and
 * colours the points, and Emit hands them to the builder, a second time for a mirrored twin.
 * Colours and normals sit in lists parallel to the surface's points, so no point may be added or
 * dropped once Skin is done.
 */
#include "engine/render/solid.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/schema.h"
#include "engine/platform/random.h"
#include "engine/render/fingerprint.h"
#include "engine/render/loft.h"
#include "engine/render/mesh.h"

namespace quarn {
namespace {

using Face = std::vector<std::uint32_t>;

/// Faces over shared points; the shading is smooth wherever a point is shared.
struct Surface {
    std::vector<Vec3> points;
    std::vector<Face> faces;

    Face Add(const Loft::Ring& ring) {
        Face added;
        for (Vec3 point : ring.points) {
            added.push_back(points.size());
            points.push_back(point);
        }
        return added;
    }

    // Walks round both rings at once and wraps the index of the shorter one. A ring of one point,
    // such as a tip, gives the same index twice; `unique` drops the repeat, so {4, 5, 9, 9}
    // becomes the triangle {4, 5, 9}.
    void Join(const Face& lower, const Face& upper) {
        const auto at = [](const Face& ring, std::size_t i) { return ring[i % ring.size()]; };
        for (std::size_t i = 0; i < std::max(lower.size(), upper.size()); ++i) {
            Face face{at(lower, i), at(lower, i + 1), at(upper, i + 1), at(upper, i)};
            face.erase(std::unique(face.begin(), face.end()), face.end());
            faces.push_back(std::move(face));
        }
    }

    /// As long as twice the face's area, so that large faces count for more in a shared normal.
    Vec3 Normal(const Face& face) const {
        Vec3 sum(0);
        for (std::size_t i = 2; i < face.size(); ++i)
            sum += glm::cross(points[face[i - 1]] - points[face[0]], points[face[i]] - points[face[0]]);
        return sum;
    }
};

// Faces that share a point share its blended normal, so a creased ring is added again before the
// next band begins: the copies lie in the same place but are shaded apart. An open loft is capped
// at both ends, the first cap reversed so that it faces outwards.
Surface Skin(const Loft& loft) {
    Surface surface;
    const Face first = surface.Add(loft.rings.front());
    Face below = first;
    if (!loft.closed)
        surface.faces.emplace_back(first.rbegin(), first.rend());
    for (std::size_t i = 1; i < loft.rings.size(); ++i) {
        if (loft.rings[i - 1].crease)
            below = surface.Add(loft.rings[i - 1]);
        Face above = surface.Add(loft.rings[i]);
        surface.Join(below, above);
        below = std::move(above);
    }
    if (loft.closed)
        surface.Join(below, first);
    else
        surface.faces.push_back(loft.rings.back().crease ? surface.Add(loft.rings.back()) : below);
    return surface;
}

/// The same for points that coincide, so that a dented surface stays closed.
Vec3 Dent(Vec3 point, Vec3 salt) {
    Fingerprint place;
    // Creased copies of a point must move together, so the random seed is the position itself,
    // rounded to 1/500 of a unit. The salt gives shapes at different offsets different dents.
    place.Add(glm::ivec3(glm::round(point * 500.0f)), salt);
    Random random(place.Value());
    return {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
}

void Emit(const Solid& solid, const Surface& surface, const std::vector<Color>& colors, bool faceted,
          MeshBuilder& builder) {
    std::vector<Vec3> normals(surface.points.size(), Vec3(0));
    for (const Face& face : surface.faces) {
        const Vec3 normal = surface.Normal(face);
        for (auto point : face)
            normals[point] += normal;
    }

    Face shared;
    if (!faceted)
        for (std::size_t i = 0; i < surface.points.size(); ++i)
            shared.push_back(builder.Add({surface.points[i], normals[i], colors[i], solid.glow, 1}));

    Face corners;
    for (const Face& face : surface.faces) {
        const Vec3 normal = surface.Normal(face);
        // A face squeezed to nothing, or left with fewer than three corners, has no direction to
        // be shaded by.
        if (glm::length(normal) < 1e-8f)
            continue;
        corners.clear();
        for (auto point : face)
            corners.push_back(faceted ? builder.Add({surface.points[point], normal, colors[point], solid.glow, 0.25f})
                                      : shared[point]);
        builder.AddFace(corners);
    }
}

}  // namespace

void Solid::Describe(Schema<Solid>& schema) {
    schema.AllowMany();
    schema.Field("shape", &Solid::shape);
    schema.Field("size", &Solid::size);
    schema.Field("offset", &Solid::offset);
    schema.Field("rotation", &Solid::rotation);
    schema.Field("color", &Solid::color);
    schema.Field("topColor", &Solid::topColor);
    schema.Field("glow", &Solid::glow).Range(0, 1);
    schema.Field("taper", &Solid::taper);
    schema.Field("bend", &Solid::bend);
    schema.Field("round", &Solid::round).AtLeast(0);
    schema.Field("sides", &Solid::sides).Range(0, 64);
    schema.Field("faceted", &Solid::faceted);
    schema.Field("rough", &Solid::rough).Range(0, 1);
    schema.Field("mirror", &Solid::mirror);
    schema.Check([](const Solid& solid) -> std::string {
        return std::min({solid.size.x, solid.size.y, solid.size.z}) > 0 ? "" : "'size' must be above 0 on every axis";
    });
}

void Solid::Build(MeshBuilder& builder) const {
    const Loft loft = ShapeOf(*this, builder.detail);
    Surface surface = Skin(loft);
    std::vector<Color> colors;
    for (Vec3& point : surface.points) {
        // From 0 at the bottom to 1 at the top. The bend grows with its square: halfway up, a bend
        // of 1 moves a point by 0.25.
        const float up = point.y / size.y + 0.5f;
        const Vec2 level = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, up) + bend * (up * up);
        point = Vec3(level.x, point.y, level.y) + (rough > 0 ? Dent(point, offset) * size * rough : Vec3(0));
        colors.push_back(Mix(color, topColor.value_or(color), up));
    }

    const Mat4 object = builder.Transform();
    const Mat4 placement = glm::translate(Mat4(1), offset) * glm::mat4_cast(rotation);
    for (float side : {1.0f, -1.0f}) {
        if (side < 0 && !mirror)
            break;
        // The flip comes after the placement and before the object's own transform, so an offset
        // of x = 0.3 is mirrored to -0.3, and the rotation with it.
        builder.SetTransform(glm::scale(object, Vec3(side, 1, 1)) * placement);
        Emit(*this, surface, colors, loft.faceted, builder);
    }
    builder.SetTransform(object);
}

// A new field that alters the mesh belongs here too, or the fingerprint will not tell two such
// shapes apart.
void Solid::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(shape, size, offset, rotation, color, topColor, glow, taper, bend, round, sides, faceted, rough,
                    mirror);
}

}  // namespace quarn

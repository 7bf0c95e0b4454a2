/*
 * Bakes copies of the children into the builder at seeded random spots. `PickSpots` throws points
 * into the rectangle and keeps those that fit; `Build` then gives each a child in rotation, a turn
 * and a scale. Both draw from one generator, so the order of draws decides the picture. `AddTo`
 * fingerprints the fields, terrain and children that the result rests on.
 */
#include "engine/render/scatter.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/content/schema.h"
#include "engine/platform/random.h"
#include "engine/render/batch.h"
#include "engine/render/fingerprint.h"
#include "engine/render/mesh.h"
#include "engine/render/terrain.h"

namespace quarn {
namespace {

constexpr int triesPerCopy = 12;

std::vector<Vec3> PickSpots(const Scatter& scatter, const Terrain* terrain, Random& random) {
    std::vector<Vec3> spots;
    // A count of 10 allows at most 120 tries, which bounds the loop where most points are refused.
    for (int tries = scatter.count * triesPerCopy; tries > 0 && std::ssize(spots) < scatter.count; --tries) {
        const Vec2 point = glm::mix(scatter.from, scatter.to, Vec2{random.Value(), random.Value()});
        const Vec3 spot(point.x, terrain ? terrain->HeightAt(point) : 0, point.y);
        const bool crowded =
            std::ranges::any_of(spots, [&](Vec3 other) { return glm::distance(spot, other) < scatter.spacing; });
        if (!crowded && spot.y >= scatter.heights.x && spot.y <= scatter.heights.y &&
            !(terrain && terrain->IsPainted(point)))
            spots.push_back(spot);
    }
    return spots;
}

}  // namespace

void Scatter::Describe(Schema<Scatter>& schema) {
    schema.Field("from", &Scatter::from);
    schema.Field("to", &Scatter::to);
    schema.Field("count", &Scatter::count).Range(0, 2000);
    schema.Field("seed", &Scatter::seed);
    schema.Field("spacing", &Scatter::spacing).AtLeast(0);
    schema.Field("scale", &Scatter::scale);
    schema.Field("heights", &Scatter::heights);
    schema.Check([](const Scatter& self) -> std::string {
        const auto& patterns = self.Self().Children();
        const bool sound = !patterns.empty() && std::ranges::none_of(patterns, &Object::IsActive);
        return sound ? "" : "a 'Scatter' needs children to strew, all of them inactive";
    });
}

void Scatter::Build(MeshBuilder& builder) const {
    const auto& patterns = Self().Children();
    const Terrain* terrain = Self().GetAbove<Terrain>();
    const Mat4 toMesh = builder.Transform();
    // The terrain is asked in the object's own space, so a mesh point is taken there, set to the
    // ground's height and taken back.
    if (terrain)
        builder.groundHeight = [&, fromMesh = glm::inverse(toMesh)](Vec3 point) {
            const Vec4 local = fromMesh * Vec4(point, 1);
            return (toMesh * Vec4(local.x, terrain->HeightAt({local.x, local.z}), local.z, 1)).y;
        };

    Random random(seed);
    std::size_t next = 0;
    std::vector<Vec3> spots = PickSpots(*this, terrain, random);
    // Thinning after the picking leaves the remaining copies with the same place, turn and scale
    // at every detail: 9 spots at 0.5 keep the first 5.
    spots.resize(std::ceil(spots.size() * std::min(builder.detail, 1.0f)));
    for (Vec3 spot : spots) {
        // Relies on the check in `Describe` for at least one child, as the remainder by 0 is
        // undefined.
        const Object& pattern = *patterns[next++ % patterns.size()];
        const Mat4 turned =
            glm::rotate(glm::translate(toMesh, spot), glm::radians(random.Range(0.0f, 360.0f)), {0, 1, 0});
        const Mat4 placed = glm::scale(turned, pattern.LocalScale() * random.Range(scale.x, scale.y));
        VisitGeometry(pattern, placed, [&](const Geometry& geometry, const Mat4& transform) {
            builder.SetTransform(transform);
            geometry.Build(builder);
        });
    }
    // The function refers to locals of this call and must not outlive it.
    builder.groundHeight = nullptr;
    builder.SetTransform(toMesh);
}

void Scatter::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(from, to, count, seed, spacing, scale, heights);
    if (const Terrain* terrain = Self().GetAbove<Terrain>())
        terrain->AddTo(fingerprint);
    for (const auto& pattern : Self().Children()) {
        // `Build` multiplies this scale in, so a change of it must change the fingerprint.
        fingerprint.Add(pattern->LocalScale());
        VisitGeometry(*pattern, Mat4(1), [&](const Geometry& geometry, const Mat4& transform) {
            fingerprint.Add(transform);
            geometry.AddTo(fingerprint);
        });
    }
}

}  // namespace quarn

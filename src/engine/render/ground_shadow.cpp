/*
 * Builds a many-sided patch: a core of even opacity and a skirt of quads that fades to nothing.
 * The corners are moved into the builder's outer space before they are added, so that each can
 * take the height of the ground below it.
 */
#include "engine/render/ground_shadow.h"

#include <cmath>
#include <numbers>

#include "engine/content/schema.h"
#include "engine/render/fingerprint.h"
#include "engine/render/mesh.h"

namespace quarn {
namespace {

constexpr Color shade{0.05f, 0.07f, 0.18f};
/// Above the ground, so that the two do not fight over the same depth.
constexpr float lift = 0.04f;

}  // namespace

void GroundShadow::Describe(Schema<GroundShadow>& schema) {
    schema.Field("size", &GroundShadow::size);
    schema.Field("offset", &GroundShadow::offset);
    // Short of 1, so that the core counts as see-through in `AddFace`: 0.99 becomes the alpha byte
    // 252, not 255.
    schema.Field("opacity", &GroundShadow::opacity).Range(0, 0.99);
}

void GroundShadow::Build(MeshBuilder& builder) const {
    const Mat4 object = builder.Transform();
    // `add` applies the object's matrix itself, so the builder must not apply it again. It is put
    // back at the end for whatever is built next.
    builder.SetTransform(Mat4(1));
    const auto add = [&](float angle, float reach, float alpha) {
        const Vec3 around(size.x * std::sin(angle), 0, size.y * std::cos(angle));
        Vec3 point(object * Vec4(offset + around * reach, 1));
        // Without a ground function the corner keeps its own height and is only lifted.
        point.y = lift + (builder.groundHeight ? builder.groundHeight(point) : point.y);
        return builder.Add({point, {0, 1, 0}, {shade.r, shade.g, shade.b, alpha}, 1});
    };

    const std::size_t sides = builder.groundHeight ? 7 : 12;
    std::vector<std::uint32_t> core;
    std::vector<std::uint32_t> edge;
    for (std::size_t i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / sides;
        // The reach is a share of `size`: at 1.3 the core ends 0.39 from the middle and the fade
        // at 0.78.
        core.push_back(add(angle, 0.3f, opacity));
        edge.push_back(add(angle, 0.6f, 0));
    }
    builder.AddFace(core);
    for (std::size_t i = 0; i < sides; ++i)
        builder.AddFace(std::array{core[i], edge[i], edge[(i + 1) % sides], core[(i + 1) % sides]});
    builder.SetTransform(object);
}

void GroundShadow::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(size, offset, opacity);
}

}  // namespace quarn

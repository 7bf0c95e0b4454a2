// Vectors, rotations and colours. The world is right-handed with y up, and everything faces its own +z.
#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

namespace quarn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Channels from 0 to 1; content writes "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

/// An axis-aligned box. Touching counts as inside.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 Min() const { return center - size * 0.5f; }
    Vec3 Max() const { return center + size * 0.5f; }
    bool Contains(Vec3 point) const { return Intersects({point, Vec3{0}}); }
    bool Intersects(const Bounds& other) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

inline Quat NoRotation() {
    return {1, 0, 0, 0};
}

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEulerDegrees(Vec3 degrees);
/// Undoes `FromEulerDegrees`, with a pitch between -90 and 90.
Vec3 ToEulerDegrees(Quat rotation);

/// The upright rotation whose +z points along `direction`; no rotation for a zero vector.
Quat Facing(Vec3 direction);

Color Mix(Color from, Color to, float share);

}  // namespace quarn

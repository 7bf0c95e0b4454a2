/*
 * Holds the box test, the conversions between rotations and angles, and colour mixing. The angle
 * functions share one convention, so a change to the order or signs in one has to be made in the
 * others too.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>

namespace quarn {

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Quat FromEulerDegrees(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first, which gives roll, then pitch, then turn.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEulerDegrees(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat Facing(Vec3 direction) {
    if (direction == Vec3(0))
        return NoRotation();
    const float turn = std::atan2(direction.x, direction.z);
    // A positive pitch tips +z downwards, hence the minus: direction (0, 1, 1) gives a pitch of
    // -45 degrees.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEulerDegrees(glm::degrees(Vec3(pitch, turn, 0)));
}

Color Mix(Color from, Color to, float share) {
    // `share` is not clamped, so values outside 0 to 1 go beyond the two colours.
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace quarn

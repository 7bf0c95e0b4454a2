/*
 * Reads pitch, turn and roll back from a rotation's matrix, clamping the sine first because
 * rounding past 1 would make `asin` return NaN.
 */
#include "engine/euler_angles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace quarn {

Vec3 ToEulerDegrees(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

}  // namespace quarn

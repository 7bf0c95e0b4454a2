/*
 * Decides whether two shapes touch and how far along a ray a shape begins. `Entry` first rejects a
 * ray that starts in contact, then treats a shape without radius as a box and any other as an
 * upright capsule.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

namespace quarn {
namespace {

// Narrows the stretch of the ray that lies inside the box, one axis at a time. From z = -5 along
// +z, a unit box at the origin gives 4.5 to 5.5, so the entry is 4.5. A box behind the ray makes
// `leave` negative and misses, as `enter` starts at 0.
std::optional<float> BoxEntry(const Bounds& box, const Ray& ray) {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.Min()[axis] - ray.origin[axis];
        const float toMax = box.Max()[axis] - ray.origin[axis];
        // A ray parallel to these two faces can't be divided by its direction; it either lies
        // between them or misses.
        if (ray.direction[axis] == 0) {
            if (toMin > 0 || toMax < 0)
                return {};
            continue;
        }
        enter = std::max(enter, std::min(toMin / ray.direction[axis], toMax / ray.direction[axis]));
        leave = std::min(leave, std::max(toMin / ray.direction[axis], toMax / ray.direction[axis]));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

/// When a point that starts at `start` and moves by `direction` comes within `radius` of the origin.
std::optional<float> BallEntry(Vec3 start, Vec3 direction, float radius) {
    // This is the squared length, so the result stays a multiple of `direction` even when that is
    // shorter than 1.
    const float speed = glm::dot(direction, direction);
    const float approach = -glm::dot(start, direction);
    const float discriminant = approach * approach - speed * (glm::dot(start, start) - radius * radius);
    if (speed == 0 || discriminant < 0)
        return {};
    // The smaller root is the way in: start (0, 0, -5), direction (0, 0, 1) and radius 1 give (5 -
    // 1) / 1 = 4.
    const float distance = (approach - std::sqrt(discriminant)) / speed;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> CapsuleEntry(const Bounds& line, float radius, const Ray& ray) {
    const Vec3 flat(1, 0, 1);
    // Seen from above, the side is a circle, so height is left out and checked afterwards. A
    // vertical ray has no flat direction and falls through to the end balls.
    if (auto side = BallEntry((ray.origin - line.center) * flat, ray.direction * flat, radius))
        if (std::abs(ray.origin.y + ray.direction.y * *side - line.center.y) <= line.size.y / 2)
            return side;

    const auto bottom = BallEntry(ray.origin - line.Min(), ray.direction, radius);
    const auto top = BallEntry(ray.origin - line.Max(), ray.direction, radius);
    if (bottom && top)
        return std::min(*bottom, *top);
    return bottom ? bottom : top;
}

}  // namespace

bool Shape::Touches(const Shape& other) const {
    // Each axis contributes only the space between the cores, or 0 where they overlap. Unit boxes
    // with centers 3 apart on x have a gap of 2, so their radii must add up to at least 2.
    const Vec3 gap = glm::max(glm::abs(core.center - other.core.center) - (core.size + other.core.size) * 0.5f, 0.0f);
    const float reach = radius + other.radius;
    return glm::dot(gap, gap) <= reach * reach;
}

std::optional<float> Shape::Entry(const Ray& ray) const {
    // The ray's origin is tested as a box of no size.
    if (Touches({{ray.origin, Vec3{0}}}))
        return {};
    return radius > 0 ? CapsuleEntry(core, radius, ray) : BoxEntry(core, ray);
}

}  // namespace quarn

/*
 * Turns a component's own measurements and its object's world matrix into the `Shape` that physics
 * works with. Enabled volumes stand in the list in `Physics`, and shapes are computed afresh at
 * each call, so they follow the object.
 */
#include "engine/physics/volume.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace quarn {

void Volume::Describe(Schema<Volume>& schema) {
    schema.Field("center", &Volume::center);
    schema.Field("reportsContact", &Volume::reportsContact);
}

void Volume::OnEnable() {
    Physics::Current().volumes.push_back(this);
}

void Volume::OnDisable() {
    std::erase(Physics::Current().volumes, Ref<Volume>(this));
}

Bounds Volume::WorldBounds() const {
    const Shape shape = WorldShape();
    // The radius sticks out on both sides of the core.
    return {shape.core.center, shape.core.size + 2 * shape.radius};
}

void BoxVolume::Describe(Schema<BoxVolume>& schema) {
    schema.Base<Volume>();
    schema.Field("size", &BoxVolume::size);
}

Shape BoxVolume::WorldShape() const {
    const Mat4& matrix = Self().WorldMatrix();
    Vec3 worldSize{0};
    // Adds up how far each turned edge reaches along the world axes. A unit cube turned 45 degrees
    // about y becomes about 1.41 wide in x and z and stays 1 high.
    for (int axis = 0; axis < 3; ++axis)
        worldSize += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return {{Vec3(matrix * Vec4(center, 1)), worldSize}};
}

void CapsuleVolume::Describe(Schema<CapsuleVolume>& schema) {
    schema.Base<Volume>();
    schema.Field("radius", &CapsuleVolume::radius).AtLeast(0);
    schema.Field("height", &CapsuleVolume::height).AtLeast(0);
}

Shape CapsuleVolume::WorldShape() const {
    const Mat4& matrix = Self().WorldMatrix();
    const auto scale = [&](int axis) { return glm::length(Vec3(matrix[axis])); };
    // The wider horizontal scale counts, as the cross-section has to stay round.
    const float worldRadius = radius * std::max(scale(0), scale(2));
    // The caps are part of the height: 2 with a radius of 0.5 leaves a line of 1. A height below
    // two radii leaves a ball.
    const float lineLength = std::max(height * scale(1) - 2 * worldRadius, 0.0f);
    return {{Vec3(matrix * Vec4(center, 1)), Vec3(0, lineLength, 0)}, worldRadius};
}

}  // namespace quarn

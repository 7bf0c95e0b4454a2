#include "battle/field/targeting_rigidbody.h"

#include <limits>

#include "engine/content/schema.h"
#include "engine/physics/body.h"

namespace quarn {
namespace {

/// Closer than this, the way to the target is only rounding error and has no direction.
constexpr float shortestWay = 1e-4f;

}  // namespace

void TargetingRigidbody::Describe(Schema<TargetingRigidbody>& schema) {
    schema.Check([](const TargetingRigidbody& mover) -> std::string {
        return mover.Self().Get<Body>() ? "" : "a TargetingRigidbody needs a Body on its object";
    });
}

void TargetingRigidbody::OnCreate() {
    body = Self().Get<Body>();
}

void TargetingRigidbody::StartMove(Vec3 point, float unitsPerSecond) {
    speed = unitsPerSecond;
    target = point;
    lastSqrMag = std::numeric_limits<float>::infinity();

    const Vec3 way = target - Self().Position();
    if (glm::length(way) < shortestWay || speed == 0)
        return;
    desiredVelocity = glm::normalize(way) * speed;
    desiredRotation = Facing(desiredVelocity);
    isMoving = true;
}

void TargetingRigidbody::StopMove() {
    desiredVelocity = Vec3(0);
    body->velocity = Vec3(0);
    isMoving = false;
}

void TargetingRigidbody::OnPhysicsStep() {
    // Fast-forward and slow frames run several steps a frame, and would carry the object far past the point.
    StopIfPast();
    if (!isMoving)
        return;
    body->velocity = desiredVelocity;
    Self().SetRotation(desiredRotation);
}

void TargetingRigidbody::StopIfPast() {
    if (!isMoving)
        return;
    const Vec3 way = target - Self().Position();
    const float sqrMag = glm::dot(way, way);
    if (sqrMag > lastSqrMag)
        StopMove();
    else
        lastSqrMag = sqrMag;
}

}  // namespace quarn

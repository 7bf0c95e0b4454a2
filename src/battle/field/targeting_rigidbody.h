// Drives its object's body straight at a point, facing the way it goes, and stops just past it.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Body;

class TargetingRigidbody : public Component {
public:
    static void Describe(Schema<TargetingRigidbody>& schema);

    void OnCreate() override;
    void OnFrame() override { StopIfPast(); }
    void OnPhysicsStep() override;

    /// Changes nothing but the target and the speed when the object stands on the point already.
    void StartMove(Vec3 point, float unitsPerSecond);
    void StopMove();
    bool IsMoving() const { return isMoving; }

private:
    void StopIfPast();

    Ref<Body> body;
    float speed = 2;
    Vec3 target{0};
    Vec3 desiredVelocity{0};
    Quat desiredRotation = NoRotation();
    float lastSqrMag = 0;
    bool isMoving = false;
};

}  // namespace quarn

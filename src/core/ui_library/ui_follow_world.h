// Keeps a widget over a point or an object of the 3D world, as the main camera sees it.
#pragma once

#include "engine/scene/object.h"

namespace quarn {

/// With an `Opacity` on its object it is invisible until it has been placed once.
class UIFollowWorldPosition : public Component {
public:
    Vec3 targetPosition{0};

    static void Describe(Schema<UIFollowWorldPosition>& schema);

    void OnCreate() override;
    void OnLateFrame() override;

    void UpdatePosition();

private:
    bool alreadyShown = false;
};

/// Steers the `UIFollowWorldPosition` of its object.
class UIFollowWorldObject : public Component {
public:
    Ref<Object> targetObject;

    static void Describe(Schema<UIFollowWorldObject>& schema);

    void OnCreate() override;
    void OnLateFrame() override { UpdatePosition(); }

    /// Added if the object has none.
    UIFollowWorldPosition& TempPositionFollower();
    void UpdatePosition();

private:
    Ref<UIFollowWorldPosition> positionFollower;
};

}  // namespace quarn

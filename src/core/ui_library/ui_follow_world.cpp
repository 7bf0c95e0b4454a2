#include "core/ui_library/ui_follow_world.h"

#include "engine/content/schema.h"
#include "engine/render/camera.h"
#include "engine/ui/opacity.h"

namespace quarn {

void UIFollowWorldPosition::Describe(Schema<UIFollowWorldPosition>& schema) {
    schema.Field("targetPosition", &UIFollowWorldPosition::targetPosition);
}

void UIFollowWorldPosition::OnCreate() {
    if (auto* opacity = Self().Get<Opacity>())
        opacity->alpha = 0;
}

void UIFollowWorldPosition::OnLateFrame() {
    UpdatePosition();
    if (std::exchange(alreadyShown, true))
        return;
    if (auto* opacity = Self().Get<Opacity>())
        opacity->alpha = 1;
}

void UIFollowWorldPosition::UpdatePosition() {
    if (const Camera* camera = Camera::Main())
        Rect::Of(Self()).SetScreenPosition(Vec2(camera->WorldToScreen(targetPosition)));
}

void UIFollowWorldObject::Describe(Schema<UIFollowWorldObject>& schema) {
    schema.Field("targetObject", &UIFollowWorldObject::targetObject);
}

void UIFollowWorldObject::OnCreate() {
    // Parked far below the camera, so that it is off the screen until it has a target.
    const Camera* camera = Camera::Main();
    TempPositionFollower().targetPosition = (camera ? camera->Self().Position() : Vec3(0)) - Vec3(0, 10000, 0);
}

UIFollowWorldPosition& UIFollowWorldObject::TempPositionFollower() {
    if (!positionFollower)
        positionFollower = Self().Get<UIFollowWorldPosition>();
    if (!positionFollower)
        positionFollower = &Self().Add<UIFollowWorldPosition>();
    return *positionFollower;
}

void UIFollowWorldObject::UpdatePosition() {
    if (!targetObject)
        return;
    // The follower may have had its turn in this frame already, and would then trail its target.
    UIFollowWorldPosition& follower = TempPositionFollower();
    follower.targetPosition = targetObject->Position();
    follower.UpdatePosition();
}

}  // namespace quarn

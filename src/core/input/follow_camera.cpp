#include "core/input/follow_camera.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/schema.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

constexpr const char* sideKey = "CameraOnOff";
constexpr float sideYaw = 30;
constexpr float aspectTolerance = 0.025f;
/// At no distance at all there would be no direction to look in.
constexpr float leastZoom = 0.0001f;

}  // namespace

void ZoomByAspectRatioSetting::Describe(Schema<ZoomByAspectRatioSetting>& schema) {
    schema.Field("width", &ZoomByAspectRatioSetting::width).AtLeast(1);
    schema.Field("height", &ZoomByAspectRatioSetting::height).AtLeast(1);
    schema.Field("zoomDistance", &ZoomByAspectRatioSetting::zoomDistance);
}

void FollowCamera::Describe(Schema<FollowCamera>& schema) {
    schema.Field("targetCamera", &FollowCamera::targetCamera);
    schema.Field("target", &FollowCamera::target);
    schema.Field("targetOffset", &FollowCamera::targetOffset);
    schema.Field("damping", &FollowCamera::damping);
    schema.Field("dontSmoothFollow", &FollowCamera::dontSmoothFollow);
    schema.Field("lookAtDamping", &FollowCamera::lookAtDamping);
    schema.Field("dontSmoothLookAt", &FollowCamera::dontSmoothLookAt);
    schema.Field("xRotation", &FollowCamera::xRotation);
    schema.Field("yRotation", &FollowCamera::yRotation);
    schema.Field("yawOrigin", &FollowCamera::yawOrigin);
    schema.Field("useTargetYRotation", &FollowCamera::useTargetYRotation);
    schema.Field("zoomDistance", &FollowCamera::zoomDistance);
    schema.Field("zoomByAspectRatio", &FollowCamera::zoomByAspectRatio);
    schema.Field("zoomByAspectRatioSettings", &FollowCamera::zoomByAspectRatioSettings);
    schema.Field("enableWallHitSpring", &FollowCamera::enableWallHitSpring);
    schema.Field("wallHitLayerMask", &FollowCamera::wallHitLayerMask);
    schema.Field("wallHitQueryTriggerInteraction", &FollowCamera::wallHitQueryTriggerInteraction);
    schema.Action("cameraBtnGo", &FollowCamera::cameraBtnGo);
}

Camera* FollowCamera::CacheCamera() {
    if (!targetCamera)
        targetCamera = Self().Get<Camera>();
    return targetCamera.Get();
}

int FollowCamera::CameraOnOff() const {
    return Prefs().ReadInt(sideKey, _CameraOnOff);
}

void FollowCamera::SetCameraOnOff(int value) {
    _CameraOnOff = value;
    Prefs().WriteInt(sideKey, value);
    Prefs().Save();
}

void FollowCamera::cameraBtnGo() {
    SetCameraOnOff(CameraOnOff() == 1 ? 0 : 1);
    TurnToChosenSide();
}

void FollowCamera::OnStart() {
    if (Prefs().Has(sideKey))
        TurnToChosenSide();
}

void FollowCamera::TurnToChosenSide() {
    yRotation = CameraOnOff() != 0 ? sideYaw : -sideYaw;
}

void FollowCamera::OnLateFrame() {
    const Vec3 targetPosition = TargetPosition();
    ChooseZoom();

    const float targetYRotation = target ? ToEulerDegrees(target->Rotation()).y : 0;
    const Quat currentRotation =
        FromEulerDegrees({xRotation, useTargetYRotation ? targetYRotation : yawOrigin + yRotation, 0});
    const Vec3 forward = currentRotation * Vec3(0, 0, 1);
    Vec3 wantedPosition = targetPosition - forward * zoomDistance;
    // Not the difference of the two positions, which at the least zoom is mostly rounding.
    const Vec3 towardsTarget = zoomDistance < 0 ? -forward : forward;
    const Quat lookAtRotation = Facing(towardsTarget);

    if (enableWallHitSpring) {
        const RayFilter walls{std::abs(zoomDistance), static_cast<std::uint32_t>(wallHitLayerMask),
                              wallHitQueryTriggerInteraction == TriggerRule::Hit};
        if (const auto hit = Physics::Current().Cast({targetPosition, -towardsTarget}, walls))
            wantedPosition = hit->point;
    }

    const auto share = [](float rate) { return std::clamp(rate * Time().delta, 0.0f, 1.0f); };
    Self().SetPosition(dontSmoothFollow ? wantedPosition : glm::mix(Self().Position(), wantedPosition, share(damping)));
    Self().SetRotation(dontSmoothLookAt ? lookAtRotation
                                        : glm::slerp(Self().Rotation(), lookAtRotation, share(lookAtDamping)));
}

Vec3 FollowCamera::TargetPosition() const {
    const Vec3 up = (target ? target->Rotation() : NoRotation()) * Vec3(0, 1, 0);
    // To something that faces +z, the right is -x.
    const Vec3 aside = Self().Rotation() * Vec3(-targetOffset.x, 0, targetOffset.z);
    return (target ? target->Position() : Vec3(0)) + up * targetOffset.y + aside;
}

void FollowCamera::ChooseZoom() {
    Camera* camera = CacheCamera();
    if (camera && zoomByAspectRatio) {
        const float aspect = camera->Aspect();
        std::ranges::sort(zoomByAspectRatioSettings, {}, &ZoomByAspectRatioSetting::Aspect);
        const auto match = std::ranges::find_if(zoomByAspectRatioSettings, [aspect](const auto& row) {
            return std::abs(row.Aspect() - aspect) < aspect * aspectTolerance;
        });
        if (match != zoomByAspectRatioSettings.end())
            zoomDistance = match->zoomDistance;
    }
    if (zoomDistance == 0)
        zoomDistance = leastZoom;
    if (camera && camera->orthographic)
        camera->orthographicHalfHeight = zoomDistance;
}

}  // namespace quarn

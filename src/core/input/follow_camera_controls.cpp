#include "core/input/follow_camera_controls.h"

#include <algorithm>
#include <utility>

#include "core/input/input_manager.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"

namespace quarn {
namespace {

constexpr std::pair<const char*, float FollowCamera::*> savedValues[] = {
    {"_XRotation", &FollowCamera::xRotation},
    {"_YRotation", &FollowCamera::yRotation},
    {"_ZoomDistance", &FollowCamera::zoomDistance},
};

void Adjust(float& value, float change, bool limited, float least, float most) {
    value += change;
    if (limited)
        value = value < least ? least : std::min(value, most);
}

}  // namespace

void FollowCameraControls::Describe(Schema<FollowCameraControls>& schema) {
    schema.Base<FollowCamera>();
    schema.Field("updateRotation", &FollowCameraControls::updateRotation);
    schema.Field("updateRotationX", &FollowCameraControls::updateRotationX);
    schema.Field("updateRotationY", &FollowCameraControls::updateRotationY);
    schema.Field("updateZoom", &FollowCameraControls::updateZoom);
    schema.Field("limitXRotation", &FollowCameraControls::limitXRotation);
    schema.Field("minXRotation", &FollowCameraControls::minXRotation);
    schema.Field("maxXRotation", &FollowCameraControls::maxXRotation);
    schema.Field("limitYRotation", &FollowCameraControls::limitYRotation);
    schema.Field("minYRotation", &FollowCameraControls::minYRotation);
    schema.Field("maxYRotation", &FollowCameraControls::maxYRotation);
    schema.Field("startXRotation", &FollowCameraControls::startXRotation);
    schema.Field("startYRotation", &FollowCameraControls::startYRotation);
    schema.Field("rotationSpeed", &FollowCameraControls::rotationSpeed);
    schema.Field("limitZoomDistance", &FollowCameraControls::limitZoomDistance);
    schema.Field("minZoomDistance", &FollowCameraControls::minZoomDistance);
    schema.Field("maxZoomDistance", &FollowCameraControls::maxZoomDistance);
    schema.Field("startZoomDistance", &FollowCameraControls::startZoomDistance);
    schema.Field("zoomSpeed", &FollowCameraControls::zoomSpeed);
    schema.Field("isSaveCamera", &FollowCameraControls::isSaveCamera);
    schema.Field("savePrefsPrefix", &FollowCameraControls::savePrefsPrefix);
}

void FollowCameraControls::OnStart() {
    xRotation = startXRotation;
    yRotation = startYRotation;
    zoomDistance = startZoomDistance;
    if (isSaveCamera)
        for (auto [suffix, value] : savedValues)
            this->*value = Prefs().ReadFloat(savePrefsPrefix + suffix, this->*value);
}

void FollowCameraControls::OnFrame() {
    if (isSaveCamera) {
        for (auto [suffix, value] : savedValues)
            Prefs().WriteFloat(savePrefsPrefix + suffix, this->*value);
        Prefs().Save();
    }

    if (updateRotation || updateRotationX)
        Adjust(xRotation, -InputManager::GetAxis("Mouse Y") * rotationSpeed, limitXRotation, minXRotation,
               maxXRotation);
    if (updateRotation || updateRotationY)
        Adjust(yRotation, InputManager::GetAxis("Mouse X") * rotationSpeed, limitYRotation, minYRotation, maxYRotation);
    if (updateZoom)
        Adjust(zoomDistance, InputManager::GetAxis("Mouse ScrollWheel") * zoomSpeed, limitZoomDistance, minZoomDistance,
               maxZoomDistance);
}

}  // namespace quarn

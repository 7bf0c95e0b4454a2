// Keeps its object at a distance behind a target, at a pitch and yaw of its own.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Camera;

struct ZoomByAspectRatioSetting {
    static void Describe(Schema<ZoomByAspectRatioSetting>& schema);

    int width = 1;
    int height = 1;
    float zoomDistance = 0;

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

/// Whether trigger volumes count as walls.
enum class TriggerRule { Ignore, Hit };

constexpr const char* EnumNames(TriggerRule) {
    return "Ignore Hit";
}

class FollowCamera : public Component {
public:
    static void Describe(Schema<FollowCamera>& schema);

    /// The camera on this object when none is given.
    Ref<Camera> targetCamera;
    /// The origin when none is given.
    Ref<Object> target;
    /// Along this object's right, the target's up and this object's forward.
    Vec3 targetOffset{0};
    float damping = 10;
    bool dontSmoothFollow = false;
    float lookAtDamping = 2;
    bool dontSmoothLookAt = false;
    /// Pitch and yaw, in degrees.
    float xRotation = 0;
    float yRotation = 0;
    /// The yaw from which `yRotation` is counted. At 180 the world's +x is on the right of the screen.
    float yawOrigin = 0;
    bool useTargetYRotation = false;
    /// Also the size of an orthographic camera.
    float zoomDistance = 10;
    bool zoomByAspectRatio = false;
    std::vector<ZoomByAspectRatioSetting> zoomByAspectRatioSettings{
        {16, 9, 0.0001f}, {16, 10, 1.75f}, {3, 2, 3}, {4, 3, 5.5f}, {5, 4, 7}};
    /// Pulls the camera in front of whatever hides the target.
    bool enableWallHitSpring = false;
    int wallHitLayerMask = -1;
    TriggerRule wallHitQueryTriggerInteraction = TriggerRule::Ignore;

    Camera* CacheCamera();
    /// The stored choice between the two sides: 1 is a yaw of +30 degrees, 0 of -30.
    int CameraOnOff() const;
    void SetCameraOnOff(int value);
    /// Switches to the other side.
    void cameraBtnGo();

    void OnStart() override;
    void OnLateFrame() override;

private:
    Vec3 TargetPosition() const;
    void ChooseZoom();
    void TurnToChosenSide();

    int _CameraOnOff = 0;
};

}  // namespace quarn

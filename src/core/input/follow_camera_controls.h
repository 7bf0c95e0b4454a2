// A follow camera that the player orbits and zooms with the mouse axes, and that can remember its view.
#pragma once

#include <string>

#include "core/input/follow_camera.h"

namespace quarn {

class FollowCameraControls : public FollowCamera {
public:
    static void Describe(Schema<FollowCameraControls>& schema);

    /// Both of the next two at once.
    bool updateRotation = true;
    bool updateRotationX = false;
    bool updateRotationY = false;
    bool updateZoom = true;
    bool limitXRotation = false;
    float minXRotation = 0;
    float maxXRotation = 0;
    bool limitYRotation = false;
    float minYRotation = 0;
    float maxYRotation = 0;
    float startXRotation = 0;
    float startYRotation = 0;
    float rotationSpeed = 5;
    bool limitZoomDistance = false;
    float minZoomDistance = 0;
    float maxZoomDistance = 0;
    float startZoomDistance = 0;
    float zoomSpeed = 5;
    bool isSaveCamera = false;
    std::string savePrefsPrefix = "GAMEPLAY";

    /// The stored choice of side does not apply here.
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace quarn

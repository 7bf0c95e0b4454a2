// Swings a camera around the origin as the mouse drags; the right button zooms in and out.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class CameraRotate : public Component {
public:
    static void Describe(Schema<CameraRotate>& schema);

    /// Carries the camera.
    Ref<Object> cam;
    /// Degrees a frame.
    Vec2 rotationVelocity{0};
    /// The two fields of view, in degrees.
    int zoom = 22;
    int normal = 40;
    float smooth = 5;
    // Neither has any effect.
    bool clickingButton = false;
    float PlusY = 0;

    void OnFrame() override;

private:
    static constexpr Vec3 pivot{0, 1, 0};

    bool isZoomed = false;
};

}  // namespace quarn

/*
 * Turns mouse drags into a spin that fades out, and eases the field of view towards the zoomed or
 * the normal one. Position and rotation get the same turn about the vertical axis through the
 * origin. The pivot lies on that axis, so the camera keeps its height, its distance and its aim.
 */
#include "screens/capture/camera_rotate.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

constexpr float movementPerPixel = 0.1f;
constexpr float slowingRate = 10;

}  // namespace

void CameraRotate::Describe(Schema<CameraRotate>& schema) {
    schema.Field("cam", &CameraRotate::cam).Required();
    schema.Field("zoom", &CameraRotate::zoom).Range(1, 170);
    schema.Field("normal", &CameraRotate::normal).Range(1, 170);
    schema.Field("smooth", &CameraRotate::smooth);
    schema.Check([](const CameraRotate& self) -> std::string {
        return !self.cam || self.cam->Get<Camera>() ? "" : "'cam' must carry a Camera";
    });
}

void CameraRotate::OnFrame() {
    const Input& input = Input::Current();
    cam->LookAt(pivot);
    if (input.IsHeld(MouseButton::Left) || input.IsHeld(MouseButton::Right)) {
        const float movement = input.MouseMotion().x * movementPerPixel;
        // The power makes fast drags count for more: 10 pixels give 1 and add 1 degree, 40 give 4
        // and add 8. It is taken of the absolute value, and copysign restores the direction.
        rotationVelocity.x += std::copysign(std::pow(std::abs(movement), 1.5f), movement);
    }
    // A frame of 0.02 s takes away a fifth of the speed. The cap makes a frame of 0.1 s or more
    // stop the spin instead of reversing it.
    rotationVelocity *= 1 - std::min(Time().delta * slowingRate, 1.0f);

    const Quat turn = FromEulerDegrees({0, rotationVelocity.x, 0});
    cam->SetPosition(turn * cam->Position());
    cam->SetRotation(turn * cam->Rotation());

    if (input.WentDown(MouseButton::Right))
        isZoomed = !isZoomed;
    float& fieldOfView = cam->Get<Camera>()->fieldOfView;
    fieldOfView = std::lerp(fieldOfView, float(isZoomed ? zoom : normal), std::min(Time().delta * smooth, 1.0f));
}

}  // namespace quarn

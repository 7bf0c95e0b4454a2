#include "core/input/rotate_by_cursor_speed.h"

#include "core/input/input_manager.h"
#include "engine/content/schema.h"

namespace quarn {

void RotateByCursorSpeed::Describe(Schema<RotateByCursorSpeed>& schema) {
    schema.Field("isRotating", &RotateByCursorSpeed::isRotating);
    schema.Field("rotationSpeedX", &RotateByCursorSpeed::rotationSpeedX);
    schema.Field("rotationSpeedY", &RotateByCursorSpeed::rotationSpeedY);
    schema.Action("SetIsRotating", &RotateByCursorSpeed::SetIsRotating);
    schema.Action("ResetRotation", &RotateByCursorSpeed::ResetRotation);
}

void RotateByCursorSpeed::OnCreate() {
    defaultRotation = Self().Rotation();
}

void RotateByCursorSpeed::ResetRotation() {
    Self().SetRotation(defaultRotation);
}

void RotateByCursorSpeed::OnFrame() {
    if (!isRotating)
        return;
    Vec3 rotationEuler = ToEulerDegrees(Self().Rotation());
    rotationEuler.x += InputManager::GetAxis("Mouse Y") * rotationSpeedX;
    rotationEuler.y -= InputManager::GetAxis("Mouse X") * rotationSpeedY;
    Self().SetRotation(FromEulerDegrees(rotationEuler));
}

}  // namespace quarn

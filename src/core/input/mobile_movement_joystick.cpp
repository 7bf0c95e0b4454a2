#include "core/input/mobile_movement_joystick.h"

#include "engine/content/schema.h"

namespace quarn {

void MobileMovementJoystick::Describe(Schema<MobileMovementJoystick>& schema) {
    schema.Base<MobileAxesComponent>();
    schema.Field("movementRange", &MobileMovementJoystick::movementRange).AtLeast(1);
    schema.Field("movementBackground", &MobileMovementJoystick::movementBackground);
    schema.Field("movementController", &MobileMovementJoystick::movementController).Required();
}

void MobileMovementJoystick::OnCreate() {
    MobileAxesComponent::OnCreate();
    if (movementBackground)
        defaultBackgroundLocalPosition = Rect::Of(*movementBackground).At();
    defaultControllerLocalPosition = Rect::Of(*movementController).At();
}

void MobileMovementJoystick::OnFingerDown(const PointerEvent& event) {
    pointerId = event.finger;
    startDragPosition = GetPointerPosition(pointerId);
    Rect& knob = Rect::Of(*movementController);
    if (movementBackground) {
        Rest();
        Rect& ring = Rect::Of(*movementBackground);
        const Vec2 backgroundOffset = ring.ScreenPosition() - knob.ScreenPosition();
        ring.SetScreenPosition(startDragPosition + backgroundOffset);
    }
    knob.SetScreenPosition(startDragPosition);
    UpdateVirtualAxes(Vec2(0));
    isDragging = true;
}

void MobileMovementJoystick::OnFrame() {
    if (!isDragging)
        return UpdateVirtualAxes(Vec2(0));

    const auto range = static_cast<float>(movementRange);
    Vec2 travel = PointerPosition() - startDragPosition;
    if (glm::length(travel) > range)
        travel = glm::normalize(travel) * range;
    travel *= Vec2(useAxisX, useAxisY);
    Rect::Of(*movementController).SetScreenPosition(startDragPosition + travel);
    UpdateVirtualAxes(travel / range);
}

void MobileMovementJoystick::OnFingerUp(const PointerEvent&) {
    Rest();
    isDragging = false;
}

void MobileMovementJoystick::Rest() {
    if (movementBackground)
        Rect::Of(*movementBackground).SetAt(defaultBackgroundLocalPosition);
    Rect::Of(*movementController).SetAt(defaultControllerLocalPosition);
}

}  // namespace quarn

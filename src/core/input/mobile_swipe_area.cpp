#include "core/input/mobile_swipe_area.h"

#include "engine/content/schema.h"

namespace quarn {

void MobileSwipeArea::Describe(Schema<MobileSwipeArea>& schema) {
    schema.Base<MobileAxesComponent>();
    schema.Field("xSensitivity", &MobileSwipeArea::xSensitivity);
    schema.Field("ySensitivity", &MobileSwipeArea::ySensitivity);
}

void MobileSwipeArea::OnFingerDown(const PointerEvent& event) {
    pointerId = event.finger;
    previousTouchPosition = GetPointerPosition(pointerId);
    isDragging = true;
}

void MobileSwipeArea::OnFrame() {
    if (!isDragging)
        return UpdateVirtualAxes(Vec2(0));

    const Vec2 position = PointerPosition();
    const Vec2 motion = position - previousTouchPosition.value_or(position);
    previousTouchPosition = position;
    UpdateVirtualAxes(motion * Vec2(xSensitivity, ySensitivity));
}

void MobileSwipeArea::OnDisable() {
    MobileAxesComponent::OnDisable();
    // How far the finger goes during a pinch is no swipe.
    previousTouchPosition.reset();
}

}  // namespace quarn

#include "core/input/mobile_swipe_and_pinch_area.h"

#include "core/input/mobile_pinch_area.h"
#include "core/input/mobile_swipe_area.h"
#include "engine/content/schema.h"

namespace quarn {

void MobileSwipeAndPinchArea::Describe(Schema<MobileSwipeAndPinchArea>& schema) {
    schema.Check([](const MobileSwipeAndPinchArea& area) -> std::string {
        const bool hasBoth = area.Self().Get<MobileSwipeArea>() && area.Self().Get<MobilePinchArea>();
        return hasBoth ? "" : "it needs a MobileSwipeArea and a MobilePinchArea on its object";
    });
}

void MobileSwipeAndPinchArea::OnFingerDown(const PointerEvent& event) {
    ++pointerCount;
    if (pointerCount <= 2)
        Self().Get<MobilePinchArea>()->OnFingerDown(event);
    if (pointerCount == 1)
        Self().Get<MobileSwipeArea>()->OnFingerDown(event);
}

void MobileSwipeAndPinchArea::OnFingerUp(const PointerEvent& event) {
    --pointerCount;
    Self().Get<MobilePinchArea>()->OnFingerUp(event);
    if (pointerCount == 0)
        Self().Get<MobileSwipeArea>()->isDragging = false;
}

void MobileSwipeAndPinchArea::OnFrame() {
    Self().Get<MobilePinchArea>()->SetEnabled(pointerCount >= 2);
    Self().Get<MobileSwipeArea>()->SetEnabled(pointerCount == 1);
}

}  // namespace quarn

// Lets the swipe area on its object work under one finger, and the pinch area there under two.
#pragma once

#include "core/input/mobile_input_component.h"

namespace quarn {

class MobileSwipeAndPinchArea : public MobileInputComponent {
public:
    static void Describe(Schema<MobileSwipeAndPinchArea>& schema);

    void OnFrame() override;
    void OnFingerDown(const PointerEvent& event) override;
    void OnFingerUp(const PointerEvent& event) override;

private:
    int pointerCount = 0;
};

}  // namespace quarn

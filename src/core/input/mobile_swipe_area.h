// Reports how many pixels a finger has moved since the last frame.
#pragma once

#include "core/input/mobile_input_component.h"

namespace quarn {

class MobileSwipeArea : public MobileAxesComponent {
public:
    static void Describe(Schema<MobileSwipeArea>& schema);

    float xSensitivity = 1;
    float ySensitivity = 1;

    void OnDisable() override;
    void OnFrame() override;
    void OnFingerDown(const PointerEvent& event) override;
    void OnFingerUp(const PointerEvent&) override { isDragging = false; }

private:
    std::optional<Vec2> previousTouchPosition;
};

}  // namespace quarn

// A stick that centres itself under the finger and reads from -1 to 1 on each axis.
#pragma once

#include "core/input/mobile_input_component.h"

namespace quarn {

class MobileMovementJoystick : public MobileAxesComponent {
public:
    static void Describe(Schema<MobileMovementJoystick>& schema);

    /// Pixels from where the press began.
    int movementRange = 150;
    /// The ring, which may be left out, and the knob.
    Ref<Object> movementBackground;
    Ref<Object> movementController;

    void OnCreate() override;
    void OnFrame() override;
    void OnFingerDown(const PointerEvent& event) override;
    void OnFingerUp(const PointerEvent&) override;

private:
    void Rest();

    // The rests are kept in canvas units, so they hold when the window changes size.
    Vec2 defaultBackgroundLocalPosition{0};
    Vec2 defaultControllerLocalPosition{0};
    Vec2 startDragPosition{0};
};

}  // namespace quarn

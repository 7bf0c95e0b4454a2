// Base of the on-screen controls, which fill `InputManager`'s simulated buttons and axes.
#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace quarn {

class MobileInputComponent : public Widget, public PointerHandler {
public:
    /// Pixels from the top left. On a phone `id` is an index into the touches, and one past them reads (0, 0);
    /// on a desktop it is always the mouse.
    static Vec2 GetPointerPosition(int id);
};

/// What the joystick and the swipe area share: one finger, and the two axes that it drives.
class MobileAxesComponent : public MobileInputComponent {
public:
    static void Describe(Schema<MobileAxesComponent>& schema);

    bool useAxisX = true;
    bool useAxisY = true;
    std::string axisXName = "Horizontal";
    std::string axisYName = "Vertical";
    bool isDragging = false;

    /// A control that takes no frame step must not leave its last reading behind.
    void OnDisable() override;

protected:
    /// `motion` runs right and down like the screen; the axes run right and up.
    void UpdateVirtualAxes(Vec2 motion) const;
    /// Follows the finger when an earlier one lifts and the touches close up.
    Vec2 PointerPosition() const;

    int pointerId = 0;
};

}  // namespace quarn

// Base of what the player operates. Its look is made of the visuals on its object and under it.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace quarn {

class Control : public Widget, public PointerHandler {
public:
    static void Describe(Schema<Control>& schema);

    /// Raised whenever the player operates any control, before that control's own event.
    static Event<Control&>& Pressed();

    /// False swallows taps and does nothing with them.
    bool interactable = true;
    /// Whether it turns grey while it is not interactable.
    bool dims = true;
    /// Its scale under a finger.
    float pressScale = 0.95f;

    bool IsPressed() const { return fingers > 0; }
    /// "button", "toggle", "input", "slider" or "dropdown".
    virtual const char* Kind() const = 0;

    void OnFingerDown(const PointerEvent& event) override;
    void OnFingerUp(const PointerEvent& event) override;
    void OnFingerTap(const PointerEvent& event) override;

    void Restyle(Placement& placement) const override;
    bool BlocksTaps() const override { return true; }

protected:
    /// A tap while it is interactable.
    virtual void OnTap(const PointerEvent&) {}

private:
    int fingers = 0;
    double releasedAt = -1;
};

}  // namespace quarn

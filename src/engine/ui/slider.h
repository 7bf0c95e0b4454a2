// Picks a number by a knob on a track. It draws itself.
#pragma once

#include "engine/ui/control.h"

namespace quarn {

class Slider : public Control, public DragHandler {
public:
    Slider() { pressScale = 1; }

    static void Describe(Schema<Slider>& schema);

    float minValue = 0;
    float maxValue = 1;
    bool snapsToWhole = false;
    Event<float> onChange;

    float Value() const { return value; }
    /// Keeps it in range. Raises the event when the value changes, unless `notify` is false.
    void SetValue(float newValue, bool notify = true);

    const char* Kind() const override { return "slider"; }
    void OnFingerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) override { return interactable; }
    void OnDragMove(const PointerEvent& event) override;
    void Draw(DrawList& list, const Placement& placement) override;

private:
    void MoveKnobTo(Vec2 pixel);

    float value = 0;
    Color trackColor{0.05f, 0.07f, 0.13f};
    Color fillColor{0.949f, 0.722f, 0.294f};
    Color knobColor{0.957f, 0.965f, 0.984f};
};

}  // namespace quarn

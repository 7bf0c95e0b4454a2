// Turns a model about its upright axis as a finger drags across this rectangle.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace quarn {

class ModelTurntable : public Widget, public DragHandler {
public:
    Ref<Object> target;
    /// For a drag from one side to the other, whatever the screen's resolution.
    float degreesAcross = 300;

    static void Describe(Schema<ModelTurntable>& schema);

    void ResetRotation() { TurnBy(-turned); }

    void OnDragMove(const PointerEvent& event) override;
    bool BlocksTaps() const override { return true; }

private:
    void TurnBy(float degrees);

    float turned = 0;
};

}  // namespace quarn

/*
 * Turns horizontal drags into yaw of `target` and sums the degrees in `turned`, so that
 * `ResetRotation` can turn back by that total.
 */
#include "screens/cards/model_turntable.h"

#include "engine/content/schema.h"

namespace quarn {

void ModelTurntable::Describe(Schema<ModelTurntable>& schema) {
    schema.Field("target", &ModelTurntable::target).Required();
    schema.Field("degreesAcross", &ModelTurntable::degreesAcross);
    schema.Action("ResetRotation", &ModelTurntable::ResetRotation);
}

void ModelTurntable::OnDragMove(const PointerEvent& event) {
    // At 300 degrees across, a motion of 100 over a width of 400 turns 75 degrees.
    const Box box = Area().ScreenBox();
    if (const float width = box.Size().x; width > 0)
        TurnBy(event.motion.x / width * degreesAcross);
}

void ModelTurntable::TurnBy(float degrees) {
    turned += degrees;
    // Multiplying from the left turns about the parent's Y axis, even for a tilted target.
    target->SetLocalRotation(glm::normalize(FromEulerDegrees({0, degrees, 0}) * target->LocalRotation()));
}

}  // namespace quarn

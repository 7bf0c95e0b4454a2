/*
 * Prepares the opening state that the derived animations share and works out their wait; they
 * start their own routine with the returned delay.
 */
#include "screens/items/anim_with_materials.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "screens/cards/ui_level.h"

namespace quarn {

void AnimWithMaterials::Describe(Schema<AnimWithMaterials>& schema) {
    schema.Field("uiMaterials", &AnimWithMaterials::uiMaterials);
    schema.Field("uiLevel", &AnimWithMaterials::uiLevel).Required();
    schema.Field("animAnimator", &AnimWithMaterials::animAnimator);
    schema.Field("animationDurationEachMaterials", &AnimWithMaterials::animationDurationEachMaterials).AtLeast(0);
    schema.Field("extraAnimationDuration", &AnimWithMaterials::extraAnimationDuration).AtLeast(0);
    schema.Field("onStart", &AnimWithMaterials::onStart);
    schema.Field("onEnd", &AnimWithMaterials::onEnd);
}

float AnimWithMaterials::Begin(UIItem& card, const std::shared_ptr<PlayerItem>& oldItem, const PlayerItems& materials) {
    // Ends an earlier run before its cards are overwritten; the caller must start its new routine
    // only after this call.
    StopRoutines();
    onStart.Raise();
    Self().SetActive(true);

    card.SetData(oldItem);
    for (std::size_t i = 0; i < uiMaterials.size(); ++i) {
        // Cards beyond the number of materials are hidden, and materials beyond the number of
        // cards are not drawn.
        if (i < materials.size()) {
            uiMaterials[i]->SetData(materials[i]);
            uiMaterials[i]->Show();
        } else {
            uiMaterials[i]->Hide();
        }
    }
    // The level display is switched off for an item without actor data. The old item must not be
    // null.
    uiLevel->Self().SetActive(oldItem->ActorItemData() != nullptr);
    uiLevel->ShowLevelOf(*oldItem);

    if (animAnimator)
        animAnimator->SetNumber("MaterialsAmount", static_cast<float>(materials.size()));
    // Counts the materials, not the cards: 5 materials at 0.8 seconds with no extra give 4
    // seconds, even if only 3 cards exist.
    return extraAnimationDuration + animationDurationEachMaterials * static_cast<float>(materials.size());
}

}  // namespace quarn

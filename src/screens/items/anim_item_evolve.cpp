/*
 * Shows the old item with its materials through Begin, then waits and swaps the card and level
 * display to the new form.
 */
#include "screens/items/anim_item_evolve.h"

#include "engine/content/schema.h"
#include "screens/cards/ui_level.h"

namespace quarn {

void AnimItemEvolve::Describe(Schema<AnimItemEvolve>& schema) {
    schema.Base<AnimWithMaterials>();
    schema.Field("uiEvolveItem", &AnimItemEvolve::uiEvolveItem).Required();
    schema.Field("onEvolve", &AnimItemEvolve::onEvolve);
}

void AnimItemEvolve::Play(const std::shared_ptr<PlayerItem>& oldItem, std::shared_ptr<PlayerItem> newItem,
                          const PlayerItems& materials) {
    Start(DelayBeforePlay(Begin(*uiEvolveItem, oldItem, materials), std::move(newItem)));
}

// Takes the item by value, so the routine keeps it alive across its waits.
Routine AnimItemEvolve::DelayBeforePlay(float delay, std::shared_ptr<PlayerItem> newItem) {
    co_await Seconds(delay);
    uiEvolveItem->SetData(newItem);
    uiLevel->ShowLevelOf(*newItem);
    onEvolve.Raise();
    // Puts onEnd one frame after onEvolve.
    co_await NextFrame();
    onEnd.Raise();
}

}  // namespace quarn

/*
 * Steps through a list of rewards, playing the reveal that fits each item's kind. Play rewinds and
 * shows the first; after that Next is called from outside, or by OnFrame when autoPlay is on. Once
 * no item is left to reveal, Next hides the object and hands the whole list to the dialog.
 */
#include "screens/items/anim_items_rewarding.h"

#include "core/definitions/character_item.h"
#include "engine/content/schema.h"
#include "engine/scene/world.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void AnimItemRewarding::Describe(Schema<AnimItemRewarding>& schema) {
    schema.Field("uiRewardItem", &AnimItemRewarding::uiRewardItem).Required();
}

void AnimItemsRewarding::Describe(Schema<AnimItemsRewarding>& schema) {
    schema.Field("animCharacterRewarding", &AnimItemsRewarding::animCharacterRewarding);
    schema.Field("animEquipmentRewarding", &AnimItemsRewarding::animEquipmentRewarding);
    schema.Field("autoPlay", &AnimItemsRewarding::autoPlay);
    schema.Field("delayEachItem", &AnimItemsRewarding::delayEachItem).AtLeast(0);
    schema.Field("ItemName", &AnimItemsRewarding::ItemName);
    schema.Action("Next", &AnimItemsRewarding::Next);
}

void AnimItemsRewarding::Play(PlayerItems items) {
    rewards = std::move(items);
    currentIndex = -1;
    Self().SetActive(true);
    Next();
}

void AnimItemsRewarding::Next() {
    // Restarts the autoPlay delay, also when the step was made by hand.
    lastShowTime = Time().now;
    // Runs on past null items and kinds without a reveal. For a character, a null and a piece of
    // equipment, the first call shows index 0, the second index 2, and the third falls through to
    // the dialog.
    while (currentIndex + 1 < std::ssize(rewards)) {
        const auto item = rewards[++currentIndex];
        if (item && item->CharacterData() && animCharacterRewarding) {
            animCharacterRewarding->Play(item);
            SetText(ItemName, item->CharacterData()->title);
            return;
        }
        if (item && item->EquipmentData() && animEquipmentRewarding) {
            animEquipmentRewarding->Play(item);
            return;
        }
    }
    Self().SetActive(false);
    // The exchange empties the list, so another call does not open the dialog again.
    if (!rewards.empty())
        GameInstance::Singleton()->ShowRewardItemsDialog(std::exchange(rewards, {}));
}

void AnimItemsRewarding::OnFrame() {
    if (autoPlay && Time().now - lastShowTime >= delayEachItem)
        Next();
}

}  // namespace quarn

/*
 * Turns the chosen materials into an experience gain, a price and a preview of the fed item, and
 * sends the choice to the game service on a click. A pick or removal goes first through the base
 * class, which updates the selected list, and then through SetupLevelUp, which works everything
 * out afresh from the selection. The click and the success handler later use the price, newItem
 * and materials that it leaves behind.
 */
#include "screens/items/ui_item_level_up.h"

#include "core/definitions/character_item.h"
#include "core/definitions/equipment_item.h"
#include "core/records/player_item_sort.h"
#include "core/stats/saturating.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item_list_filter.h"
#include "screens/items/anim_item_level_up.h"

namespace quarn {

void UIItemLevelUp::Describe(Schema<UIItemLevelUp>& schema) {
    schema.Base<UIItemWithMaterials>();
    schema.Field("levelUpButton", &UIItemLevelUp::levelUpButton);
    schema.Field("animCharacterLevelUp", &UIItemLevelUp::animCharacterLevelUp);
    schema.Field("animEquipmentLevelUp", &UIItemLevelUp::animEquipmentLevelUp);
    schema.Field("eventLevelUpSuccess", &UIItemLevelUp::eventLevelUpSuccess);
    schema.Field("eventLevelUpFail", &UIItemLevelUp::eventLevelUpFail);
    schema.Action("OnClickLevelUp", &UIItemLevelUp::OnClickLevelUp);
}

void UIItemLevelUp::Show() {
    UIItemWithMaterials::Show();
    SetupLevelUp();
}

PlayerItems UIItemLevelUp::GetAvailableItemList() {
    if (!item || item->IsReachMaxLevel())
        return {};

    const bool isCharacter = item->CharacterData() != nullptr;
    PlayerItems candidates = CachedItemsWhere([&](const PlayerItem& other) {
        // Characters are fed only with characters and equipment only with equipment, and a
        // definition can opt out through its flag. The target is left out by id, or it could be
        // spent on itself.
        const bool isFood = isCharacter ? other.CharacterData() && !other.CharacterData()->isNotLevelUp
                                        : other.EquipmentData() && !other.EquipmentData()->isNotLavelUo;
        return isFood && other.id != item->id && other.CanBeMaterial();
    });
    PlayerItemSort::SortRewardExp(candidates);
    return candidates;
}

void UIItemLevelUp::SelectItem(UIItem& ui) {
    UIItemWithMaterials::SelectItem(ui);
    SetupLevelUp();
}

void UIItemLevelUp::DeselectItem(UIItem& ui) {
    UIItemWithMaterials::DeselectItem(ui);
    SetupLevelUp();
}

void UIItemLevelUp::SetupLevelUp() {
    // Comes before the null check, so that the button is also switched off when there is no item.
    SetInteractable(levelUpButton, item && item->CanLevelUp());
    if (!item)
        return;

    materials = GetSelectedItems();
    // RewardExp and LevelUpPrice count per unit, not per stack. Stacks of 2 at 50 and 3 at 10 give
    // a gain of 130 for 5 units, which costs 100 at a LevelUpPrice of 20.
    int gain = 0, units = 0;
    for (const auto& material : materials) {
        gain = SaturatingAdd(gain, SaturatingMultiply(material->amount, material->RewardExp()));
        units = SaturatingAdd(units, material->amount);
    }
    totalLevelUpPrice = SaturatingMultiply(item->LevelUpPrice(), units);
    newItem = item->CreateLevelUpItem(gain);
    SetCardData(uiAfterInfo, newItem);
    ShowPrice(totalLevelUpPrice);
}

void UIItemLevelUp::OnClickLevelUp() {
    if (item && CanPay(totalLevelUpPrice))
        GameInstance::GameService().LevelUpItem(item->id, GetSelectedItemIdAmountPair(),
                                                TiedTo(this, &UIItemLevelUp::OnLevelUpSuccess),
                                                TiedTo(this, &UIItemLevelUp::OnLevelUpFail));
}

void UIItemLevelUp::OnLevelUpSuccess(const ItemResult& result) {
    // Played first, because SetupLevelUp below replaces newItem and materials.
    if (const auto& animation = item->CharacterData() ? animCharacterLevelUp : animEquipmentLevelUp)
        animation->Play(item, newItem, materials);
    ApplyResult(result, eventLevelUpSuccess);
    // The updated record has to be the target before SetupLevelUp works out the next preview from
    // it.
    TakeItemFrom(result);
    SetupLevelUp();
}

void UIItemLevelUp::OnLevelUpFail(const std::string& error) {
    GameInstance::ReportError(error);
    eventLevelUpFail.Raise();
}

}  // namespace quarn

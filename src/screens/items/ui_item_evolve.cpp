/*
 * Shows what an item turns into, what that costs, and how much of each required material has been
 * selected. SetupEvolve builds the preview, the requirement entries and the price, and can select
 * the materials itself. OnClickEvolve sends the selection to the service; on success the animation
 * plays from the old state before the item is replaced and everything is set up again.
 */
#include "screens/items/ui_item_evolve.h"

#include "core/records/player_item_sort.h"
#include "core/stats/saturating.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item_list_filter.h"
#include "screens/items/anim_item_evolve.h"

namespace quarn {

namespace {

// Null means the id is not listed, which differs from a listed amount of 0. The pointer leads into
// the given list and is valid only as long as that list is.
const int* FindAmount(const UIItemList::IdAmounts& amounts, const std::string& id) {
    for (const auto& [listed, amount] : amounts)
        if (listed == id)
            return &amount;
    return nullptr;
}

}  // namespace

void UIItemEvolve::Describe(Schema<UIItemEvolve>& schema) {
    schema.Base<UIItemWithMaterials>();
    schema.Field("autoSelectMaterials", &UIItemEvolve::autoSelectMaterials);
    schema.Field("evolveButton", &UIItemEvolve::evolveButton);
    schema.Field("animCharacterEvolve", &UIItemEvolve::animCharacterEvolve);
    schema.Field("animEquipmentEvolve", &UIItemEvolve::animEquipmentEvolve);
    schema.Field("eventEvolveSuccess", &UIItemEvolve::eventEvolveSuccess);
    schema.Field("eventEvolveFail", &UIItemEvolve::eventEvolveFail);
    schema.Action("OnClickEvolve", &UIItemEvolve::OnClickEvolve);
}

void UIItemEvolve::Show() {
    UIItemWithMaterials::Show();
    if (uiAvailableItemList)
        uiAvailableItemList->limitSelection = 0;
    SetupEvolve();
}

PlayerItems UIItemEvolve::GetAvailableItemList() {
    if (!item || !item->CanEvolve())
        return {};
    const auto required = item->EvolveMaterials();
    PlayerItems candidates = CachedItemsWhere(
        [&](const PlayerItem& other) { return other.id != item->id && FindAmount(required, other.dataId); });
    PlayerItemSort::SortLevel(candidates);
    return candidates;
}

void UIItemEvolve::SetupEvolve() {
    SetInteractable(evolveButton, item && item->CanEvolve());
    // Tests for a next form, not for CanEvolve: an item that has one but cannot evolve yet still
    // gets its preview and requirements, with the button disabled.
    if (!item || !item->EvolveItem()) {
        ShowPrice(0);
        return;
    }

    newItem = item->CreateEvolveItem();
    SetCardData(uiAfterInfo, newItem);
    materials.clear();
    evolveMaterials = item->EvolveMaterials();
    for (const auto& [dataId, required] : evolveMaterials) {
        // The reference holds only until the next emplace_back, which may move the elements.
        auto& requirement = materials.emplace_back(std::make_shared<PlayerItem>());
        // Stands for a kind of material, not an owned item. Its id is the dataId because
        // UpdateSelectMaterialAmount looks the entry up by that.
        requirement->id = requirement->dataId = dataId;
        if (uiSelectedItemList)
            uiSelectedItemList->SetListItem(requirement)->SetRequiredAmount(required);
        // Follows the creation of the entry, without which UpdateSelectMaterialAmount returns
        // early.
        if (autoSelectMaterials)
            SelectEnoughOf(dataId, required);
    }
    ShowPrice(item->EvolvePrice());
}

// Selects whole stacks until they cover the need: for 5 required and stacks of 2, 2 and 4, the
// totals run 2, 4, 8 and all three are taken. If the stock falls short, every matching card ends
// up selected.
void UIItemEvolve::SelectEnoughOf(const std::string& dataId, int required) {
    // 64 bits wide, so that adding up large stacks does not overflow.
    std::int64_t total = 0;
    for (const auto& [id, card] : GetAvailableItems()) {
        if (card->data->dataId != dataId)
            continue;
        card->Select(true);
        total += card->data->amount;
        if (total >= required)
            return;
    }
}

void UIItemEvolve::UpdateSelectMaterialAmount(const std::string& dataId) {
    UIItem* entry = uiSelectedItemList ? uiSelectedItemList->FindListItem(dataId) : nullptr;
    const int* required = FindAmount(evolveMaterials, dataId);
    if (!entry || !required)
        return;
    int total = 0;
    for (const UIItem* card : GetSelectedUIs(dataId))
        total = SaturatingAdd(total, card->SelectedAmount());
    entry->SetAmounts(total, *required);
}

void UIItemEvolve::OnClickEvolve() {
    if (item && CanPay(item->EvolvePrice()))
        GameInstance::GameService().EvolveItem(item->id, GetSelectedItemIdAmountPair(),
                                               TiedTo(this, &UIItemEvolve::OnEvolveSuccess),
                                               TiedTo(this, &UIItemEvolve::OnEvolveFail));
}

void UIItemEvolve::OnEvolveSuccess(const ItemResult& result) {
    // Plays first, because TakeItemFrom and SetupEvolve replace the item, newItem and materials it
    // needs. Play reads the materials before it returns, so clearing them afterwards does not
    // disturb the running animation.
    if (const auto& animation = item->CharacterData() ? animCharacterEvolve : animEquipmentEvolve)
        animation->Play(item, newItem, materials);
    ApplyResult(result, eventEvolveSuccess);
    TakeItemFrom(result);
    SetupEvolve();
}

void UIItemEvolve::OnEvolveFail(const std::string& error) {
    GameInstance::ReportError(error);
    eventEvolveFail.Raise();
}

}  // namespace quarn

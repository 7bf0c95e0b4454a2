/*
 * Runs the choosing that the item screens share. Show fills the candidate list with what the
 * derived screen's GetAvailableItemList returns, and a selection event there comes back through
 * the virtual SelectItem or DeselectItem, whose versions here mirror it in the selected list. That
 * second list is for display only: the getters read the candidate list's selection. After a
 * request succeeds, the derived screen hands the answer to ApplyResult, which brings both lists up
 * to date.
 */
#include "screens/items/ui_item_selection.h"

#include "core/records/player_currency.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"

namespace quarn {

void UIItemSelection::Describe(Schema<UIItemSelection>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiAvailableItemList", &UIItemSelection::uiAvailableItemList);
    schema.Field("uiSelectedItemList", &UIItemSelection::uiSelectedItemList);
    schema.Field("limitSelection", &UIItemSelection::limitSelection);
}

void UIItemSelection::Show() {
    UIBase::Show();
    if (uiAvailableItemList) {
        // The limit, the mode and the handlers are in place before the list is filled, so they
        // hold from the first card on.
        uiAvailableItemList->limitSelection = limitSelection;
        uiAvailableItemList->selectable = true;
        uiAvailableItemList->multipleSelection = true;
        uiAvailableItemList->eventSelect.Add(this, &UIItemSelection::OnSelect);
        uiAvailableItemList->eventDeselect.Add(this, &UIItemSelection::OnDeselect);
        uiAvailableItemList->SetListItems(GetAvailableItemList(), [this](UIItem& ui) { OnSetListItem(ui); });
    }
    if (uiSelectedItemList) {
        uiSelectedItemList->selectable = false;
        uiSelectedItemList->ClearListItems();
    }
}

void UIItemSelection::Hide() {
    UIBase::Hide();
    for (const auto& list : {uiAvailableItemList, uiSelectedItemList})
        if (list)
            list->ClearListItems();
}

void UIItemSelection::SelectItem(UIItem& ui) {
    if (uiSelectedItemList)
        uiSelectedItemList->SetListItem(ui.data);
}

void UIItemSelection::DeselectItem(UIItem& ui) {
    if (uiSelectedItemList)
        uiSelectedItemList->RemoveListItem(ui.data->id);
}

// The result is a reference, so the empty case needs a vector that outlives the call.
const std::vector<UIItemList::Entry>& UIItemSelection::GetAvailableItems() const {
    static const std::vector<UIItemList::Entry> none;
    return uiAvailableItemList ? uiAvailableItemList->UIEntries() : none;
}

std::vector<UIItem*> UIItemSelection::GetSelectedUIs() const {
    return uiAvailableItemList ? uiAvailableItemList->GetSelectedUIList() : std::vector<UIItem*>();
}

std::vector<UIItem*> UIItemSelection::GetSelectedUIs(const std::string& dataId) const {
    return uiAvailableItemList ? uiAvailableItemList->GetSelectedUIList(dataId) : std::vector<UIItem*>();
}

PlayerItems UIItemSelection::GetSelectedItems() const {
    return uiAvailableItemList ? uiAvailableItemList->GetSelectedDataList() : PlayerItems();
}

PlayerItems UIItemSelection::GetSelectedItems(const std::string& dataId) const {
    return uiAvailableItemList ? uiAvailableItemList->GetSelectedDataList(dataId) : PlayerItems();
}

std::vector<std::string> UIItemSelection::GetSelectedItemIds() const {
    return uiAvailableItemList ? uiAvailableItemList->GetSelectedIdList() : std::vector<std::string>();
}

UIItemList::IdAmounts UIItemSelection::GetSelectedItemIdAmountPair() const {
    return uiAvailableItemList ? uiAvailableItemList->GetSelectedItemIdAmountPair() : UIItemList::IdAmounts();
}

// The caches are brought up to date before `success` is raised, so a handler of that event already
// reads the new items and currencies. The lists change only after it.
void UIItemSelection::ApplyResult(const ItemResult& result, const Event<>& success) {
    GameInstance::OnGameServiceItemResult(result);
    PlayerCurrency::SetDataRange(result.updateCurrencies);
    success.Raise();

    if (uiSelectedItemList)
        uiSelectedItemList->ClearListItems();
    if (!uiAvailableItemList)
        return;
    // SetListItem can also add a card, as SelectItem relies on, so the lookup keeps a new item
    // from turning up as a candidate. If the answer updates A, which has a card, and B, which has
    // none, only A's card changes.
    for (const auto& item : result.updateItems)
        if (item && uiAvailableItemList->FindListItem(item->id))
            uiAvailableItemList->SetListItem(item);
    for (const std::string& id : result.deleteItemIds)
        uiAvailableItemList->RemoveListItem(id);
    // What the service did not need would stay chosen, with nothing on the screen to count it.
    for (UIItem* unused : GetSelectedUIs())
        unused->Deselect(true);
}

}  // namespace quarn

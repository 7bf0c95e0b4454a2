/*
 * Fills a list with the cached items that pass filterSetting, sorted by level, and mirrors the
 * selected card in uiSelectedInfo. Show attaches the handlers, fills the list and then normally
 * selects the first entry; Hide empties both the info card and the list.
 */
#include "screens/items/ui_inventory_manager.h"

#include "core/records/player_item_sort.h"
#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UIInventoryManager::Describe(Schema<UIInventoryManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiSelectedInfo", &UIInventoryManager::uiSelectedInfo);
    schema.Field("uiItemList", &UIInventoryManager::uiItemList);
    schema.Field("filterSetting", &UIInventoryManager::filterSetting);
    schema.Field("dontSelectFirstEntryOnShow", &UIInventoryManager::dontSelectFirstEntryOnShow);
}

void UIInventoryManager::Show() {
    UIBase::Show();
    if (!uiItemList)
        return;

    uiItemList->selectable = true;
    uiItemList->multipleSelection = false;
    uiItemList->eventSelect.Add(this, &UIInventoryManager::SelectItem);
    uiItemList->eventDeselect.Add(this, &UIInventoryManager::DeselectItem);
    PlayerItems items =
        CachedItemsWhere([&](const PlayerItem& item) { return UIItemListFilter::Filter(&item, filterSetting); });
    PlayerItemSort::SortLevel(items);
    uiItemList->SetListItems(items);

    // Also skips the branch for an empty list, so the info card is then neither cleared nor hidden
    // here.
    if (dontSelectFirstEntryOnShow)
        return;
    if (!items.empty()) {
        // front() needs at least one entry, which the test on items stands for.
        UIItem* first = uiItemList->UIEntries().front().ui.Get();
        first->SetSelected(true);
        // Called directly, so the info card is filled without relying on SetSelected to raise an
        // event.
        SelectItem(first);
    } else if (uiSelectedInfo) {
        uiSelectedInfo->SetData(nullptr);
        uiSelectedInfo->Hide();
    }
}

void UIInventoryManager::Hide() {
    UIBase::Hide();
    if (uiSelectedInfo)
        uiSelectedInfo->Clear();
    if (uiItemList)
        uiItemList->ClearListItems();
}

void UIInventoryManager::SelectItem(UIDataItemBase* ui) {
    const auto* card = dynamic_cast<UIItem*>(ui);
    // A card of another type counts as no data.
    SetCardData(uiSelectedInfo, card ? card->data : nullptr);
}

}  // namespace quarn

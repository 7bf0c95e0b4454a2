/*
 * Puts item records on keyed cards and extends the base list's selection with pairs of item id and
 * amount. The pairs are filled and emptied in the same overrides that extend the base's own
 * selection lists, so they change together. The queries by definition id filter the selected cards
 * and never look at unselected ones.
 */
#include "screens/cards/ui_item_list.h"

#include "engine/content/schema.h"

namespace quarn {

void UIItemList::Describe(Schema<UIItemList>& schema) {
    schema.Base<KeyedCardList>();
}

UIItem* UIItemList::SetListItem(const std::shared_ptr<PlayerItem>& item) {
    // A new record takes the card's selection away without a word to the list.
    if (const UIItem* known = item ? FindListItem(item->id) : nullptr; known && known->Selected())
        isDirtySelection = true;
    // Has to follow the check above, which needs the card's selected state from before the new
    // record arrives.
    UIItem* card = KeyedCardList::SetListItem(item);
    // Cards have few words on them, so a script finds one by this name.
    if (card)
        card->Self().name = item->dataId;
    return card;
}

// Hands out the member itself, so a later rebuild or clear changes what the caller holds. Copy it
// to keep it.
const UIItemList::IdAmounts& UIItemList::GetSelectedItemIdAmountPair() {
    MakeSelectedLists();
    return selectedItemIdAmountPair;
}

// A card whose record has no item definition is left out even when the id matches.
std::vector<UIItem*> UIItemList::GetSelectedUIList(const std::string& dataId) {
    std::vector<UIItem*> cards;
    for (UIItem* card : GetSelectedUIList())
        if (card->data && card->data->dataId == dataId && card->data->ItemData())
            cards.push_back(card);
    return cards;
}

PlayerItems UIItemList::GetSelectedDataList(const std::string& dataId) {
    PlayerItems items;
    for (const UIItem* card : GetSelectedUIList(dataId))
        items.push_back(card->data);
    return items;
}

bool UIItemList::ContainsItemWithDataId(const std::string& dataId) {
    return std::ranges::any_of(GetSelectedDataList(), [&](const auto& item) { return item && item->dataId == dataId; });
}

// The amount is read at this moment, so `uiEntry` must not be null.
void UIItemList::MakeSelectedList(const std::string& id, UIItem* uiEntry) {
    UIDataItemList::MakeSelectedList(id, uiEntry);
    selectedItemIdAmountPair.emplace_back(id, uiEntry->SelectedAmount());
}

void UIItemList::ClearSelectedLists() {
    UIDataItemList::ClearSelectedLists();
    selectedItemIdAmountPair.clear();
}

}  // namespace quarn

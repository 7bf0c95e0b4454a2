/*
 * Totals the sale value of the chosen items and sells them through the game service. The
 * candidates are the cached items that pass filterSetting and can be sold. Showing, hiding, a
 * changed choice and a completed sale all lead to Calculate, which keeps the price label in line.
 * Ids given in advance wait in selectingItemIds until Show has cards to select.
 */
#include "screens/items/ui_item_sell.h"

#include "core/records/player_item_sort.h"
#include "core/stats/saturating.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_currency.h"

namespace quarn {

void UIItemSell::Describe(Schema<UIItemSell>& schema) {
    schema.Base<UIItemSelection>();
    schema.Field("uiCurrency", &UIItemSell::uiCurrency);
    schema.Field("filterSetting", &UIItemSell::filterSetting);
    schema.Field("eventSellSuccess", &UIItemSell::eventSellSuccess);
    schema.Field("eventSellFail", &UIItemSell::eventSellFail);
    schema.Action("OnClickSell", &UIItemSell::OnClickSell);
}

void UIItemSell::Show() {
    UIItemSelection::Show();
    Calculate();
    SetSelectingItemIds(selectingItemIds);
}

void UIItemSell::Hide() {
    UIItemSelection::Hide();
    // Runs once the lists are emptied, so that the total falls back to 0.
    Calculate();
    // The ids serve one showing; if kept, they would be selected again at the next.
    selectingItemIds.clear();
}

PlayerItems UIItemSell::GetAvailableItemList() {
    PlayerItems candidates = CachedItemsWhere(
        [&](const PlayerItem& item) { return UIItemListFilter::Filter(&item, filterSetting) && item.CanSell(); });
    PlayerItemSort::SortSellPrice(candidates);
    return candidates;
}

void UIItemSell::SelectItem(UIItem& ui) {
    // CanSell was already asked when the list was built. An item that has become unsellable since
    // then is unselected here.
    if (ui.data->CanSell())
        UIItemSelection::SelectItem(ui);
    else
        ui.SetSelected(false);
    Calculate();
}

void UIItemSell::DeselectItem(UIItem& ui) {
    UIItemSelection::DeselectItem(ui);
    Calculate();
}

void UIItemSell::SetSelectingItemIds(std::vector<std::string> itemIds) {
    // Stored even when no card matches yet, so that Show can apply them. Ids without a card are
    // passed over.
    selectingItemIds = std::move(itemIds);
    if (!uiAvailableItemList)
        return;
    for (const std::string& id : selectingItemIds)
        if (UIItem* card = uiAvailableItemList->FindListItem(id))
            card->Select(true);
}

void UIItemSell::Calculate() {
    totalSellPrice = 0;
    // SellPrice is per unit: 3 at 10 and 1 at 250 make 280.
    for (const auto& item : GetSelectedItems())
        totalSellPrice = SaturatingAdd(totalSellPrice, SaturatingMultiply(item->amount, item->SellPrice()));
    SetCardData(uiCurrency, UICurrency::SoftAmount(totalSellPrice));
}

void UIItemSell::OnClickSell() {
    GameInstance::GameService().SellItems(GetSelectedItemIdAmountPair(), TiedTo(this, &UIItemSell::OnSellSuccess),
                                          TiedTo(this, &UIItemSell::OnSellFail));
}

void UIItemSell::OnSellSuccess(const ItemResult& result) {
    ApplyResult(result, eventSellSuccess);
    Calculate();
}

void UIItemSell::OnSellFail(const std::string& error) {
    GameInstance::ReportError(error);
    eventSellFail.Raise();
}

}  // namespace quarn

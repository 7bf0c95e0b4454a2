// The screen on which items are sold for gold.
#pragma once

#include "screens/cards/ui_item_list_filter.h"
#include "screens/items/ui_item_selection.h"

namespace quarn {

class UICurrency;

class UIItemSell : public UIItemSelection {
public:
    /// The total.
    Ref<UICurrency> uiCurrency;
    UIItemListFilterSetting filterSetting;
    Event<> eventSellSuccess;
    Event<> eventSellFail;

    static void Describe(Schema<UIItemSell>& schema);

    void Show() override;
    void Hide() override;

    /// Selects these now, or at the next showing.
    void SetSelectingItemIds(std::vector<std::string> itemIds);
    void Calculate();
    void OnClickSell();
    void OnSellSuccess(const ItemResult& result);
    void OnSellFail(const std::string& error);

protected:
    PlayerItems GetAvailableItemList() override;
    void OnSetListItem(UIItem& ui) override { ui.displayStats = DisplayStats::SellPrice; }
    void SelectItem(UIItem& ui) override;
    void DeselectItem(UIItem& ui) override;

private:
    int totalSellPrice = 0;
    std::vector<std::string> selectingItemIds;
};

}  // namespace quarn

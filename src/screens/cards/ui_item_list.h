// A list of item cards, and its selection in the form that the service takes.
#pragma once

#include "instance/item_list_view.h"
#include "screens/cards/keyed_card_list.h"
#include "screens/cards/ui_item.h"

namespace quarn {

class UIItemList : public KeyedCardList<UIItem, PlayerItem>, public ItemListView {
public:
    /// Item ids, and how many of each.
    using IdAmounts = std::vector<std::pair<std::string, int>>;

    static void Describe(Schema<UIItemList>& schema);

    void ShowItems(const PlayerItems& items) override { SetListItems(items); }
    using KeyedCardList::SetListItem;
    UIItem* SetListItem(const std::shared_ptr<PlayerItem>& item) override;

    const IdAmounts& GetSelectedItemIdAmountPair();
    using UIDataItemList::GetSelectedDataList;
    using UIDataItemList::GetSelectedUIList;
    /// Those of one definition.
    std::vector<UIItem*> GetSelectedUIList(const std::string& dataId);
    PlayerItems GetSelectedDataList(const std::string& dataId);
    bool ContainsItemWithDataId(const std::string& dataId);

protected:
    void MakeSelectedList(const std::string& id, UIItem* uiEntry) override;
    void ClearSelectedLists() override;

private:
    IdAmounts selectedItemIdAmountPair;
};

}  // namespace quarn

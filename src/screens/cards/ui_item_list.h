// A list of item cards, and its selection in the form that the service takes.
#pragma once

#include <functional>

#include "core/ui_library/ui_data_item_list.h"
#include "instance/item_list_view.h"
#include "screens/cards/ui_item.h"

namespace quarn {

class UIItemList : public UIDataItemList<UIItem, PlayerItem>, public ItemListView {
public:
    /// Item ids, and how many of each.
    using IdAmounts = std::vector<std::pair<std::string, int>>;

    static void Describe(Schema<UIItemList>& schema);

    /// Replaces all cards.
    void SetListItems(const PlayerItems& items, const std::function<void(UIItem&)>& onSetListItem = {});
    void ShowItems(const PlayerItems& items) override { SetListItems(items); }
    using UIDataItemList::SetListItem;
    /// A record without an id gets no card.
    UIItem* SetListItem(const std::shared_ptr<PlayerItem>& item);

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

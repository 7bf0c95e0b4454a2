// The base of the screens on which the player picks items out of the inventory.
#pragma once

#include "screens/cards/ui_item_list.h"

namespace quarn {

struct ItemResult;

/// The choice is the candidate list's selection, so every showing starts without one.
class UIItemSelection : public UIBase {
public:
    Ref<UIItemList> uiAvailableItemList;
    Ref<UIItemList> uiSelectedItemList;
    /// 0 or less means no limit.
    int limitSelection = 0;

    static void Describe(Schema<UIItemSelection>& schema);

    void Show() override;
    void Hide() override;

    // Each is empty without a candidate list. With a `dataId`, only the items of that definition count.
    const std::vector<UIItemList::Entry>& GetAvailableItems() const;
    int GetSelectedAmount() const { return static_cast<int>(GetSelectedUIs().size()); }
    std::vector<UIItem*> GetSelectedUIs() const;
    std::vector<UIItem*> GetSelectedUIs(const std::string& dataId) const;
    PlayerItems GetSelectedItems() const;
    PlayerItems GetSelectedItems(const std::string& dataId) const;
    std::vector<std::string> GetSelectedItemIds() const;
    UIItemList::IdAmounts GetSelectedItemIdAmountPair() const;

protected:
    /// In the order of the cards.
    virtual PlayerItems GetAvailableItemList() = 0;
    virtual void OnSetListItem(UIItem&) {}
    /// These two keep the selected list in step with the choice.
    virtual void SelectItem(UIItem& ui);
    virtual void DeselectItem(UIItem& ui);

    /// Brings an answer into the player's caches, and raises `success`. Then it updates the candidates and empties the
    /// selected list.
    void ApplyResult(const ItemResult& result, const Event<>& success);

private:
    void OnSelect(UIDataItemBase* ui) { SelectItem(static_cast<UIItem&>(*ui)); }
    void OnDeselect(UIDataItemBase* ui) { DeselectItem(static_cast<UIItem&>(*ui)); }
};

}  // namespace quarn

// The base of the screens that spend materials and gold on one item, and show it before and after.
#pragma once

#include "screens/items/ui_item_selection.h"

namespace quarn {

class UICurrency;

class UIItemWithMaterials : public UIItemSelection {
public:
    Ref<UIItem> uiBeforeInfo;
    Ref<UIItem> uiAfterInfo;
    /// The price.
    Ref<UICurrency> uiCurrency;

    static void Describe(Schema<UIItemWithMaterials>& schema);

    const std::shared_ptr<PlayerItem>& Item() const { return item; }
    void SetItem(std::shared_ptr<PlayerItem> value);

    void Show() override;
    void Hide() override;

protected:
    void ShowPrice(int price);
    /// Warns the player when the answer is no.
    static bool CanPay(int price);
    /// The target becomes its record in the answer, if it has one.
    void TakeItemFrom(const ItemResult& result);

    std::shared_ptr<PlayerItem> item;
};

}  // namespace quarn

// A page that lists the player's items of one kind, and shows the selected one on a large card.
#pragma once

#include "screens/cards/ui_item_list.h"
#include "screens/cards/ui_item_list_filter.h"

namespace quarn {

class UIInventoryManager : public UIBase {
public:
    /// Hidden when there is nothing to list; the layout shows it again from `eventShow`.
    Ref<UIItem> uiSelectedInfo;
    Ref<UIItemList> uiItemList;
    UIItemListFilterSetting filterSetting;
    bool dontSelectFirstEntryOnShow = false;

    static void Describe(Schema<UIInventoryManager>& schema);

    void Show() override;
    void Hide() override;

    virtual void SelectItem(UIDataItemBase* ui);
    /// Selects it again: one card always is.
    virtual void DeselectItem(UIDataItemBase* ui) { ui->SetSelected(true); }
};

}  // namespace quarn

// A page of the codex: every hero or piece of equipment of some categories, collected or not.
#pragma once

#include "core/ui_library/ui_data_item.h"

namespace quarn {

class UIItem;
class UIUnlockItemList;

class UIUnlockItemManager : public UIBase {
public:
    Ref<UIItem> uiSelectedInfo;
    Ref<UIUnlockItemList> uiUnlockItemList;
    bool showCharacter = false;
    bool showEquipment = false;
    bool dontSelectFirstEntryOnShow = false;
    /// The categories of characters to list, and those of equipment.
    bool isFire = false, isWater = false, isEarth = false, isWind = false, isDark = false, isLight = false;
    bool isWeapon = false, isArmor = false, isAcc = false;

    static void Describe(Schema<UIUnlockItemManager>& schema);

    void Show() override;
    void Hide() override;

    virtual void SelectItem(UIDataItemBase* ui);
    /// A selected entry that is tapped stays selected.
    virtual void DeselectItem(UIDataItemBase* ui) { ui->Select(false); }

private:
    std::vector<std::string> ListedIds() const;
    void RequestUnlocks();
};

}  // namespace quarn

// The screen on which items are fed to another for experience.
#pragma once

#include "screens/items/ui_item_with_materials.h"

namespace quarn {

class AnimItemLevelUp;

class UIItemLevelUp : public UIItemWithMaterials {
public:
    Ref<Button> levelUpButton;
    Ref<AnimItemLevelUp> animCharacterLevelUp;
    Ref<AnimItemLevelUp> animEquipmentLevelUp;
    Event<> eventLevelUpSuccess;
    Event<> eventLevelUpFail;

    static void Describe(Schema<UIItemLevelUp>& schema);

    void Show() override;
    /// Brings the button, the price and the preview in line with the choice.
    void SetupLevelUp();
    void OnClickLevelUp();
    void OnLevelUpSuccess(const ItemResult& result);
    void OnLevelUpFail(const std::string& error);

protected:
    PlayerItems GetAvailableItemList() override;
    void OnSetListItem(UIItem& ui) override { ui.displayStats = DisplayStats::RewardExp; }
    void SelectItem(UIItem& ui) override;
    void DeselectItem(UIItem& ui) override;

private:
    int totalLevelUpPrice = 0;
    std::shared_ptr<PlayerItem> newItem;
    PlayerItems materials;
};

}  // namespace quarn

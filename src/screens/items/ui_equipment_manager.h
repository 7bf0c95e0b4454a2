// A character's slots beside the player's equipment. A piece and then a slot puts it on; a slot alone takes it off.
#pragma once

#include "screens/cards/ui_item_list.h"

namespace quarn {

struct ItemResult;

struct UIEquipmentSlotContainer {
    std::string equipPosition;
    Ref<Object> uiContainer;

    static void Describe(Schema<UIEquipmentSlotContainer>& schema);
};

class UIEquipmentManager : public UIBase {
public:
    Template<UIItem> uiEquipmentSlotTemplate;
    std::vector<UIEquipmentSlotContainer> uiEquipmentSlotContainers;
    Ref<UIItemList> uiEquipmentList;
    Ref<UIItem> uiCharacterInfo;

    static void Describe(Schema<UIEquipmentManager>& schema);

    const std::shared_ptr<PlayerItem>& Character() const { return character; }
    void SetCharacter(std::shared_ptr<PlayerItem> value);
    /// The card that is chosen in the list, if any.
    UIItem* SelectedItem() const { return selectedItem.Get(); }
    /// By position; made at the first showing.
    const std::map<std::string, Ref<UIItem>>& UIEquipmentSlots() const { return slots; }

    void Show() override;
    void Hide() override;
    void Setup();
    void Clear();

    void SelectItem(UIDataItemBase* ui) { selectedItem = dynamic_cast<UIItem*>(ui); }
    void DeselectItem() { selectedItem = nullptr; }
    void ClearSelectedItem();
    void OnClickUIEquipmentSlot(UIDataItemBase* ui);
    /// Empty for a card that is not a slot.
    std::string GetEquipmentPosition(const UIDataItemBase* ui) const;
    void OnSetEquipmentSuccess(const ItemResult& result);
    void OnSetEquipmentFail(const std::string& error);

private:
    void CreateSlots();
    void FillList();

    std::shared_ptr<PlayerItem> character;
    std::map<std::string, Ref<UIItem>> slots;
    Ref<UIItem> selectedItem;
};

}  // namespace quarn

// The screen on which an item at its highest level becomes its next form.
#pragma once

#include "screens/items/ui_item_with_materials.h"

namespace quarn {

class AnimItemEvolve;

/// Its selected list holds what the recipe asks for, a card a definition, and not what is chosen.
class UIItemEvolve : public UIItemWithMaterials {
public:
    bool autoSelectMaterials = false;
    Ref<Button> evolveButton;
    Ref<AnimItemEvolve> animCharacterEvolve;
    Ref<AnimItemEvolve> animEquipmentEvolve;
    Event<> eventEvolveSuccess;
    Event<> eventEvolveFail;

    static void Describe(Schema<UIItemEvolve>& schema);

    void Show() override;
    void SetupEvolve();
    /// Rewrites "chosen/required" on the card of this definition.
    void UpdateSelectMaterialAmount(const std::string& dataId);
    void OnClickEvolve();
    void OnEvolveSuccess(const ItemResult& result);
    void OnEvolveFail(const std::string& error);

protected:
    PlayerItems GetAvailableItemList() override;
    void SelectItem(UIItem& ui) override { UpdateSelectMaterialAmount(ui.data->dataId); }
    void DeselectItem(UIItem& ui) override { UpdateSelectMaterialAmount(ui.data->dataId); }

private:
    void SelectEnoughOf(const std::string& dataId, int required);

    UIItemList::IdAmounts evolveMaterials;
    std::shared_ptr<PlayerItem> newItem;
    /// One record for each required definition.
    PlayerItems materials;
};

}  // namespace quarn

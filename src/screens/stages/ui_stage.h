// The card of one stage: what it costs, pays and fields, and whether it is open yet.
#pragma once

#include <array>
#include <vector>

#include "core/definitions/base_stage.h"
#include "core/ui_library/ui_data_item.h"

namespace quarn {

class Button;
class Image;
class Text;
class UIItemList;
class UIStagePreparation;
class UIStamina;

class BaseUIStage : public UIDataItem<const BaseStage> {
public:
    static constexpr std::size_t costKinds = 7;

    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<Text> textStageNumber;
    Ref<Image> imageIcon;
    /// By `StaminaKind`. Only the card of the kind that the stage charges is shown.
    std::array<Ref<UIStamina>, costKinds> uiRequireStaminas;
    Ref<Text> textRewardPlayerExp;
    Ref<Text> textRewardCharacterExp;
    Ref<UIItemList> uiRewardsItemList;
    Ref<UIItemList> uiEnemyItemList;
    Ref<Text> IsUnlockText;
    std::vector<Ref<Button>> interactableButtonsWhenUnlocked;
    std::vector<Ref<Object>> activeObjectsWhenUnlocked;
    std::vector<Ref<Object>> inactiveObjectsWhenUnlocked;
    Event<> eventSetStagePreparation;

    static void Describe(Schema<BaseUIStage>& schema);

    void UpdateData() override { SetupInfo(data); }
    void Clear() override {}
    bool IsEmpty() const override { return !data || data->Id().empty(); }

    /// Without a stage the card stays as it is.
    void SetupInfo(const BaseStage* stage);
    void UpdateElementsWhenUnlocked();
    void SetStagePreparationData();
    virtual UIDataItem<const BaseStage>* StagePreparation() const = 0;

private:
    void ShowCosts(const BaseStage& stage);
};

class UIStage : public BaseUIStage {
public:
    Ref<UIStagePreparation> uiStagePreparation;

    static void Describe(Schema<UIStage>& schema);

    UIDataItem<const BaseStage>* StagePreparation() const override;
};

}  // namespace quarn

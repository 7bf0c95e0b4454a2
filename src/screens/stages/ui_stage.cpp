/*
 * Fills a stage card from its data and hands the stage on to the page that prepares the battle.
 * UpdateData runs SetupInfo, which writes the texts and the icon, gives the cost cards their
 * amounts, lists rewards and enemies, and ends with the lock state. SetStagePreparationData passes
 * the same stage pointer to the page that the subclass supplies through StagePreparation.
 */
#include "screens/stages/ui_stage.h"

#include "core/records/player_item_sort.h"
#include "core/records/player_progress.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item_list.h"
#include "screens/cards/ui_stamina.h"
#include "screens/stages/ui_stage_preparation.h"

namespace quarn {
namespace {

/// By `StaminaKind`.
constexpr const char* costFields[BaseUIStage::costKinds] = {
    "uiRequireStamina",    "uiRequireGoldStamina",   "uiRequireItemStamina", "uiRequireHeroStamina",
    "uiRequireExpStamina", "uiRequireDragonStamina", "uiRequireBossStamina",
};

}  // namespace

void BaseUIStage::Describe(Schema<BaseUIStage>& schema) {
    schema.Base<UIDataItem<const BaseStage>>();
    schema.Field("data", &BaseUIStage::data);
    schema.Field("textTitle", &BaseUIStage::textTitle);
    schema.Field("textDescription", &BaseUIStage::textDescription);
    schema.Field("textStageNumber", &BaseUIStage::textStageNumber);
    schema.Field("imageIcon", &BaseUIStage::imageIcon);
    // The lambda captures kind by value, so each accessor keeps its own index after the loop has
    // moved on: the second name, uiRequireGoldStamina, reaches uiRequireStaminas[1]. Reordering
    // costFields would bind content to the wrong cost card.
    for (std::size_t kind = 0; kind < costKinds; ++kind)
        schema.Field(
            costFields[kind], [kind](BaseUIStage & self) -> auto& { return self.uiRequireStaminas[kind]; });
    schema.Field("textRewardPlayerExp", &BaseUIStage::textRewardPlayerExp);
    schema.Field("textRewardCharacterExp", &BaseUIStage::textRewardCharacterExp);
    schema.Field("uiRewardsItemList", &BaseUIStage::uiRewardsItemList);
    schema.Field("uiEnemyItemList", &BaseUIStage::uiEnemyItemList);
    schema.Field("IsUnlockText", &BaseUIStage::IsUnlockText);
    schema.Field("interactableButtonsWhenUnlocked", &BaseUIStage::interactableButtonsWhenUnlocked);
    schema.Field("activeObjectsWhenUnlocked", &BaseUIStage::activeObjectsWhenUnlocked);
    schema.Field("inactiveObjectsWhenUnlocked", &BaseUIStage::inactiveObjectsWhenUnlocked);
    schema.Field("eventSetStagePreparation", &BaseUIStage::eventSetStagePreparation);
    schema.Action("SetStagePreparationData", &BaseUIStage::SetStagePreparationData);
}

void BaseUIStage::SetupInfo(const BaseStage* stage) {
    if (!stage)
        return;

    SetText(textTitle, stage->title);
    SetText(textDescription, stage->description);
    SetText(textStageNumber, stage->stageNumber);
    SetSprite(imageIcon, stage->icon);
    ShowCosts(*stage);
    SetText(textRewardPlayerExp, N0(stage->rewardPlayerExp));
    SetText(textRewardCharacterExp, N0(stage->rewardCharacterExp));

    if (uiRewardsItemList)
        uiRewardsItemList->SetListItems(stage->GetRewardItems(),
                                        [](UIItem& card) { card.displayStats = DisplayStats::Hidden; });
    if (uiEnemyItemList) {
        // The list is sorted in place, so this has to happen before it is handed to the widget.
        PlayerItems foes = stage->GetCharacters();
        PlayerItemSort::SortLevel(foes);
        uiEnemyItemList->SetListItems(foes, [](UIItem& card) { card.displayStats = DisplayStats::Level; });
    }
    // The lock state is read from data, not from the argument, so the two should be the same stage
    // when SetupInfo is called directly.
    UpdateElementsWhenUnlocked();
}

void BaseUIStage::ShowCosts(const BaseStage& stage) {
    for (std::size_t index = 0; index < costKinds; ++index) {
        const auto kind = static_cast<StaminaKind>(index);
        // Slots that the content leaves unbound are skipped.
        if (UIStamina* card = uiRequireStaminas[index].Get()) {
            card->SetData(UIStamina::Amount(kind, stage.RequiredStamina(kind)));
            // If the stage charges the kind with value 2, the card in slot 2 shows and the others
            // hide. Hiding is as necessary as showing, because the same card may be given another
            // stage that charges a different kind.
            if (kind == stage.Cost().kind)
                card->Show();
            else
                card->Hide();
        }
    }
}

void BaseUIStage::UpdateElementsWhenUnlocked() {
    // A card without data counts as locked. The null test has to come first, since the stage is
    // dereferenced for IsUnlock.
    const bool isUnlocked = data && PlayerClearStage::IsUnlock(*data);
    for (const Ref<Button>& button : interactableButtonsWhenUnlocked) {
        button->interactable = isUnlocked;
        SetText(IsUnlockText, isUnlocked || !data ? "" : data->stageUnLockText);
    }
    for (const Ref<Object>& object : activeObjectsWhenUnlocked)
        SetActive(object, isUnlocked);
    for (const Ref<Object>& object : inactiveObjectsWhenUnlocked)
        SetActive(object, !isUnlocked);
}

void BaseUIStage::SetStagePreparationData() {
    if (auto* preparation = StagePreparation()) {
        // The page gets its stage before the event is raised, so a listener that opens the page
        // finds the data in place.
        preparation->data = data;
        eventSetStagePreparation.Raise();
    }
}

void UIStage::Describe(Schema<UIStage>& schema) {
    schema.Base<BaseUIStage>();
    schema.Field("uiStagePreparation", &UIStage::uiStagePreparation);
}

// Null when no page is bound; SetStagePreparationData then hands nothing over and raises no event.
UIDataItem<const BaseStage>* UIStage::StagePreparation() const {
    return uiStagePreparation.Get();
}

}  // namespace quarn

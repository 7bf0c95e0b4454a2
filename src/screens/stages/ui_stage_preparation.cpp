/*
 * Prepares a battle on a stage. The stage arrives in data, and UpdateData passes it on to the
 * stage card; showing the page fills in the stage formation. The start button sends the stage and
 * the chosen helper to the battle. The widgets are optional, so each is tested before use.
 */
#include "screens/stages/ui_stage_preparation.h"

#include "battle/base_game_play_manager.h"
#include "engine/content/schema.h"
#include "screens/account/ui_player_list.h"
#include "screens/formation/ui_formation.h"
#include "screens/stages/ui_stage.h"

namespace quarn {

void BaseUIStagePreparation::Describe(Schema<BaseUIStagePreparation>& schema) {
    schema.Base<UIDataItem<const BaseStage>>();
    schema.Field("uiCurrentFormation", &BaseUIStagePreparation::uiCurrentFormation);
    schema.Field("uiFormationSlotTemplate", &BaseUIStagePreparation::uiFormationSlotTemplate);
    schema.Field("uiStage", &BaseUIStagePreparation::uiStage);
    schema.Field("uiHelperList", &BaseUIStagePreparation::uiHelperList);
    schema.Action("OnClickStartStage", &BaseUIStagePreparation::OnClickStartStage);
}

void BaseUIStagePreparation::Show() {
    UIDataItem::Show();
    if (uiCurrentFormation)
        uiCurrentFormation->ShowSelectedFormation(EFormationType::Stage, uiFormationSlotTemplate);
}

void BaseUIStagePreparation::UpdateData() {
    if (uiStage)
        uiStage->SetData(data);
}

std::shared_ptr<Player> BaseUIStagePreparation::GetHelper() const {
    return uiHelperList ? uiHelperList->FirstSelectedData() : nullptr;
}

// A helper is not required: without one StartStage receives null, whereas the arena page refuses
// to start without an opponent.
void BaseUIStagePreparation::OnClickStartStage() {
    BaseGamePlayManager::StartStage(data, GetHelper());
}

void UIStagePreparation::Describe(Schema<UIStagePreparation>& schema) {
    schema.Base<BaseUIStagePreparation>();
}

}  // namespace quarn

/*
 * Both tap handlers store the new state, 0 for off and 1 for on, and ShowState then reads it back
 * to choose the button to show.
 */
#include "features/widgets/auto_stage.h"

#include "core/settings/game_manager.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace quarn {

void AutoStage::Describe(Schema<AutoStage>& schema) {
    schema.Field("onBtn", &AutoStage::onBtn).Required();
    schema.Field("offBtn", &AutoStage::offBtn).Required();
    schema.Action("OnBtnGo", &AutoStage::OnBtnGo);
    schema.Action("OffBtnGo", &AutoStage::OffBtnGo);
}

// Belongs to the button that shows while the switch is on, so it turns it off.
void AutoStage::OnBtnGo() {
    GameManager::SetAutoStageValue(0);
    Log::Info("오토off");
    ShowState();
}

void AutoStage::OffBtnGo() {
    GameManager::SetAutoStageValue(1);
    Log::Info("오토on");
    ShowState();
}

void AutoStage::ShowState() {
    // A stored value other than 1 counts as off.
    const bool isOn = GameManager::AutoStageValue() == 1;
    onBtn->SetActive(isOn);
    offBtn->SetActive(!isOn);
}

}  // namespace quarn

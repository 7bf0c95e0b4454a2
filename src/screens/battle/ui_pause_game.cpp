/*
 * Connects the buttons each time the pause screen opens and passes a restart or a surrender to the
 * battle manager, with Show as the way back.
 */
#include "screens/battle/ui_pause_game.h"

#include "battle/base_game_play_manager.h"
#include "engine/content/schema.h"
#include "screens/battle/result_widgets.h"

namespace quarn {

void UIPauseGame::Describe(Schema<UIPauseGame>& schema) {
    schema.Base<UIBase>();
    schema.Field("buttonContinue", &UIPauseGame::buttonContinue);
    schema.Field("buttonRestart", &UIPauseGame::buttonRestart);
    schema.Field("buttonGiveUp", &UIPauseGame::buttonGiveUp);
}

void UIPauseGame::Show() {
    UIBase::Show();
    HookClick(buttonContinue, this, &UIPauseGame::OnClickContinue);
    HookClick(buttonRestart, this, &UIPauseGame::OnClickRestart);
    HookClick(buttonGiveUp, this, &UIPauseGame::OnClickGiveUp);
}

// Hiding first ends the standstill before the manager is asked, and keeps a callback that runs at
// once from being undone.
void UIPauseGame::OnClickRestart() {
    Hide();
    BaseGamePlayManager::Singleton()->Restart(TiedTo(this, &UIPauseGame::Show));
}

void UIPauseGame::OnClickGiveUp() {
    Hide();
    BaseGamePlayManager::Singleton()->Giveup(TiedTo(this, &UIPauseGame::Show));
}

}  // namespace quarn

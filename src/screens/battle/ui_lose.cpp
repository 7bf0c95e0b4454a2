/*
 * Offers the three ways on from a defeat and leaves the work to the battle manager. Each handler
 * hides the screen and hands over Show as the callback that reopens it.
 */
#include "screens/battle/ui_lose.h"

#include "battle/base_game_play_manager.h"
#include "core/definitions/game_database.h"
#include "engine/content/schema.h"
#include "screens/battle/result_widgets.h"

namespace quarn {

void UILose::Describe(Schema<UILose>& schema) {
    schema.Base<UIBase>();
    schema.Field("buttonRevive", &UILose::buttonRevive);
    schema.Field("buttonRestart", &UILose::buttonRestart);
    schema.Field("buttonGiveUp", &UILose::buttonGiveUp);
    schema.Field("uiRevivePrice", &UILose::uiRevivePrice);
    schema.Field("uiHardCurrency", &UILose::uiHardCurrency);
}

// Runs again on each return to the screen, so the price and the player's balance are set afresh.
void UILose::Show() {
    UIBase::Show();
    HookClick(buttonRevive, this, &UILose::OnClickRevive);
    HookClick(buttonRestart, this, &UILose::OnClickRestart);
    HookClick(buttonGiveUp, this, &UILose::OnClickGiveUp);

    SetCardData(uiRevivePrice, UICurrency::HardAmount(Database().revivePrice));
    SetCardData(uiHardCurrency, PlayerCurrency::HardCurrency());
}

// Hide comes before the request: were it the other way round, a callback that ran during the call
// would show the screen only for Hide to close it again.
void UILose::OnClickRevive() {
    Hide();
    BaseGamePlayManager::Singleton()->Revive(TiedTo(this, &UILose::Show));
}

void UILose::OnClickRestart() {
    Hide();
    BaseGamePlayManager::Singleton()->Restart(TiedTo(this, &UILose::Show));
}

void UILose::OnClickGiveUp() {
    Hide();
    BaseGamePlayManager::Singleton()->Giveup(TiedTo(this, &UILose::Show));
}

}  // namespace quarn

/*
 * Shows the result of a won stage and leads on to a replay, the next stage or the manage scene.
 * UpdateData fills the cards from the result, while Show connects the buttons and sets the stars.
 * Beside them a routine started in OnStart ticks once a second and replays the stage when the
 * countdown runs out. The flag isNoStamina ends that routine and is not reset, so a screen repeats
 * by itself at most once.
 */
#include "screens/battle/ui_win.h"

#include "battle/base_game_play_manager.h"
#include "core/definitions/base_stage.h"
#include "core/settings/game_manager.h"
#include "core/text/number_text.h"
#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/account/ui_player.h"
#include "screens/battle/result_widgets.h"
#include "screens/cards/ui_level.h"

namespace quarn {

void UIWin::Describe(Schema<UIWin>& schema) {
    schema.Base<UIDataItem<FinishStageResult>>();
    schema.Field("ratingAnimator", &UIWin::ratingAnimator);
    schema.Field("uiPlayer", &UIWin::uiPlayer);
    schema.Field("textRewardPlayerExp", &UIWin::textRewardPlayerExp);
    schema.Field("textRewardCharacterExp", &UIWin::textRewardCharacterExp);
    schema.Field("autoTimeGo", &UIWin::autoTimeGo);
    schema.Field("autoTime", &UIWin::autoTime);
    schema.Field("uiIncreasedExpCharacters", &UIWin::uiIncreasedExpCharacters);
    schema.Field("uiRewardItems", &UIWin::uiRewardItems);
    schema.Field("uiRewardCurrency", &UIWin::uiRewardCurrency);
    schema.Field("uiRewardHardCurrency", &UIWin::uiRewardHardCurrency);
    schema.Field("buttonRestart", &UIWin::buttonRestart);
    schema.Field("buttonGoToManageScene", &UIWin::buttonGoToManageScene);
    schema.Field("buttonGoToNextStage", &UIWin::buttonGoToNextStage);
    schema.Action("offAutoStage", &UIWin::offAutoStage);
    schema.Action("OnClickGoToManageScene", &UIWin::OnClickGoToManageScene);
}

// Null stands both for a battle without a stage and for a stage that unlocks nothing. Show
// disables the next-stage button in either case.
const BaseStage* UIWin::NextStage() {
    const BaseStage* played = BaseGamePlayManager::PlayingStage();
    return played && !played->unlockStages.empty() ? played->unlockStages.front() : nullptr;
}

void UIWin::Show() {
    UIDataItem::Show();
    HookClick(buttonRestart, this, &UIWin::OnClickRestart);
    HookClick(buttonGoToManageScene, this, &UIWin::OnClickGoToManageScene);
    HookClick(buttonGoToNextStage, this, &UIWin::OnClickGoToNextStage);
    SetInteractable(buttonGoToNextStage, NextStage() != nullptr);
    // The rating is sent here and not in UpdateData, so the result has to be set before the screen
    // is shown.
    if (ratingAnimator && data)
        ratingAnimator->SetNumber("Rating", data->rating);
}

void UIWin::Clear() {
    SetCardData(uiPlayer, nullptr);
    SetText(textRewardPlayerExp, "0");
    SetText(textRewardCharacterExp, "0");
    ShowUnselectable(uiIncreasedExpCharacters, {});
    ShowUnselectable(uiRewardItems, {});
    SetCardData(uiRewardCurrency, UICurrency::SoftAmount(0));
}

void UIWin::UpdateData() {
    if (!data)
        return;

    SetCardData(uiPlayer, data->player);
    SetText(textRewardPlayerExp, N0(data->rewardPlayerExp));
    SetText(textRewardCharacterExp, N0(data->rewardCharacterExp));
    // ShowParty goes through the list's entries without a test of its own, so the list must exist
    // before the call.
    if (uiIncreasedExpCharacters)
        ShowParty();
    ShowUnselectable(uiRewardItems, data->rewardItems);

    SetCardData(uiRewardCurrency, UICurrency::SoftAmount(data->rewardSoftCurrency));
    SetCardData(uiRewardHardCurrency, UICurrency::HardAmount(data->rewardHardCurrency));
    // A reward of 0 hides this card altogether, while the soft currency card stays and shows its
    // 0.
    if (uiRewardHardCurrency && data->rewardHardCurrency > 0)
        uiRewardHardCurrency->Show();
    else if (uiRewardHardCurrency)
        uiRewardHardCurrency->Hide();
}

void UIWin::ShowParty() {
    // The result has been merged, so these are the characters after their reward.
    PlayerItems party;
    // A slot whose item cannot be found is left out, so the list may be shorter than the
    // selection.
    for (const auto& slot : BaseGamePlayManager::SelectedSlots(BaseGamePlayManager::BattleType()))
        if (auto item = PlayerItem::FindData(slot->itemId))
            party.push_back(std::move(item));
    ShowUnselectable(uiIncreasedExpCharacters, party);

    // Has to follow the filling of the list, because the gain is written onto the cards made for
    // this party. Each character gets the same full amount; it is not divided among them.
    for (const auto& [id, card] : uiIncreasedExpCharacters->UIEntries())
        if (card->uiLevel)
            card->uiLevel->increasingExp = data->rewardCharacterExp;
}

void UIWin::OnClickRestart() {
    BaseGamePlayManager::Singleton()->Restart();
}

void UIWin::OnClickGoToManageScene() {
    // Else the last tick could pay for a battle that the player has just walked away from.
    offAutoStage();
    GameInstance::Singleton()->LoadManageScene();
}

void UIWin::OnClickGoToNextStage() {
    BaseGamePlayManager::StartStage(NextStage(), nullptr);
}

void UIWin::OnStart() {
    Start(TickEverySecond());
}

// Ticks before it waits, so the countdown is visible at once. The flag is tested after each wait,
// which lets offAutoStage stop the routine without another tick.
Routine UIWin::TickEverySecond() {
    while (!isNoStamina) {
        autoStage();
        co_await Seconds(1);
    }
}

// While the setting is below 1 a tick does nothing and the count stands still. Otherwise, from 6,
// seven ticks show 6 down to 0 and return; the eighth, about seven seconds after the first, finds
// -1 and restarts the stage.
void UIWin::autoStage() {
    if (GameManager::AutoStageValue() < 1)
        return;

    SetActive(autoTimeGo, true);
    SetText(autoTime, std::to_string(timeValue) + "초 뒤 스테이지가 반복됩니다.");
    // The 0 stands for a whole second as well.
    if (timeValue-- >= 0)
        return;
    OnClickRestart();
    // Runs whatever became of the restart, so a refused one is not tried again every second.
    offAutoStage();
}

void UIWin::offAutoStage() {
    SetActive(autoTimeGo, false);
    isNoStamina = true;
}

}  // namespace quarn

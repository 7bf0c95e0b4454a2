// How the battle manager ends a battle: the reports to the service, the result screens, reviving and giving up.
#include "battle/base_game_play_manager.h"
#include "battle/battle_views.h"
#include "core/records/player.h"
#include "core/records/player_currency.h"
#include "engine/scene/world.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

/// After these no report of the battle can ever succeed.
bool IsSessionGone(const std::string& error) {
    // Repeating such a report would go on forever, so OnReportRefused and Giveup leave the battle
    // on these errors.
    return error == GameServiceErrorCode::INVALID_BATTLE_SESSION || error == GameServiceErrorCode::INVALID_STAGE_DATA;
}

}  // namespace

void BaseGamePlayManager::ClosePause() {
    if (IsPaused())
        uiPauseGame->Hide();
}

// The flag is raised before the delay, so that IsEnding is already true while the win is still
// waiting to be reported.
Routine BaseGamePlayManager::WinGameRoutine() {
    isEnding = true;
    co_await Seconds(winGameDelay);
    WinGame();
}

void BaseGamePlayManager::WinGame() {
    Start(ReportRoutine(EBattleResult::Win));
}

// A lost duel is reported after the delay, just as a win is. A lost stage stays open instead: the
// lose screen is shown and isDefeated lets Revive through.
Routine BaseGamePlayManager::LoseGameRoutine() {
    isEnding = true;
    co_await Seconds(loseGameDelay);
    if (BattleType() == EBattleType::Arena) {
        co_await ReportRoutine(EBattleResult::Lose);
        co_return;
    }

    // A give-up or restart from during the fight may still be unanswered. If the give-up succeeds,
    // the battle is settled and the lose screen must not appear any more.
    while (IsBusy())
        co_await NextFrame();
    if (isSettled)
        co_return;
    // The service hears nothing of a lost stage until the player gives up.
    isDefeated = true;
    ClosePause();
    uiLose->Show();
}

Routine BaseGamePlayManager::ReportRoutine(EBattleResult result) {
    // The fight goes on while a remote service considers a give-up or a restart, and may end meanwhile.
    while (IsBusy())
        co_await NextFrame();
    if (isSettled)
        co_return;

    // Stays set after this routine has ended, until Settle or OnReportRefused clears it. Meanwhile
    // Revive, Giveup and Restart do nothing.
    isCallOpen = true;
    const auto onError = TiedTo(this, [this, result](const std::string& error) { OnReportRefused(result, error); });
    BaseGameService& service = GameInstance::GameService();
    if (BattleType() == EBattleType::Arena)
        service.FinishDuel(BattleSession(), result, CountDeadCharacters(),
                           TiedTo(this, &BaseGamePlayManager::ShowDuelResult), onError);
    else
        service.FinishStage(BattleSession(), result, CountDeadCharacters(),
                            TiedTo(this, &BaseGamePlayManager::ShowStageWin), onError);
}

void BaseGamePlayManager::OnReportRefused(EBattleResult result, const std::string& error) {
    // Must be cleared before the report is started again, or the new ReportRoutine would wait for
    // this very flag without end.
    isCallOpen = false;
    // Runs after the error dialog. A lost session leads home; after any other error the same
    // result is reported again, as often as it is refused.
    const auto goOn = [this, result, error] {
        if (IsSessionGone(error))
            LeaveBattle();
        else
            Start(ReportRoutine(result));
    };
    GameInstance::Singleton()->OnGameServiceError(error, TiedTo(this, goOn));
}

// Comes first in every way out of a battle. isSettled turns away later reports, revivals and
// give-ups. isEnding is set here too because a give-up can settle a battle that is still being
// fought, and the time scale goes back to 1 so that fast-forward does not outlast it.
void BaseGamePlayManager::Settle() {
    isCallOpen = false;
    isSettled = true;
    isEnding = true;
    Time().scale = 1;
    ClosePause();
}

void BaseGamePlayManager::ShowStageWin(const FinishStageResult& result) {
    Settle();
    GameInstance::OnGameServiceFinishStageResult(result);
    uiWin->SetData(std::make_shared<FinishStageResult>(result));

    // The win screen comes at once unless there is both a helper who is not a friend yet and a
    // view to ask with.
    if (!uiFriendRequest || !Helper() || Helper()->isFriend) {
        uiWin->Show();
        return;
    }
    uiFriendRequest->SetData(Helper());
    // A successful request hides the view, and it is the hiding that brings up the win screen. A
    // player who closes the view without asking therefore gets there as well.
    uiFriendRequest->EventFriendRequestSuccess().Add(uiFriendRequest.Get(), &UIBase::Hide);
    uiFriendRequest->eventHide.Add(uiWin.Get(), &UIBase::Show);
    uiFriendRequest->Show();
}

void BaseGamePlayManager::ShowDuelResult(const FinishDuelResult& result) {
    Settle();
    GameInstance::OnGameServiceFinishDuelResult(result);
    uiArenaResult->SetData(std::make_shared<FinishDuelResult>(result));
    uiArenaResult->Show();
}

void BaseGamePlayManager::LeaveBattle() {
    Settle();
    GameInstance::Singleton()->GetAllPlayerData(GameInstance::LoadAllPlayerDataState::GoToManageScene);
}

// Works only between the lose screen and the next decision, because isDefeated is set just before
// that screen is shown. If the service refuses, isDefeated stays set and the player can try again.
void BaseGamePlayManager::Revive(ErrorAction onError) {
    if (!isDefeated || isSettled || IsBusy())
        return;

    isCallOpen = true;
    const auto rise = [this](const CurrencyResult& result) {
        isCallOpen = false;
        // The currencies are brought up to date before OnRevive, so an override already sees what
        // is left after the payment.
        PlayerCurrency::SetDataRange(result.updateCurrencies);
        OnRevive();
    };
    const auto refuse = [this, onError](const std::string& error) {
        isCallOpen = false;
        GameInstance::Singleton()->OnGameServiceError(error, onError);
    };
    GameInstance::GameService().ReviveCharacters(TiedTo(this, rise), TiedTo(this, refuse));
}

// Both flags must fall: otherwise IsEnding would stay true, and a further Revive could be bought
// without a new defeat.
void BaseGamePlayManager::OnRevive() {
    isEnding = false;
    isDefeated = false;
}

// Needs no defeat, so it also works in the middle of the fight. Unlike ReportRoutine it does not
// wait for an open call but simply does nothing.
void BaseGamePlayManager::Giveup(ErrorAction onError) {
    if (isSettled || IsBusy())
        return;

    isCallOpen = true;
    // One generic callback fits both the stage and the duel result. The result itself is ignored,
    // since LeaveBattle fetches all of the player's data.
    const auto leave = TiedTo(this, [this](const auto&) { LeaveBattle(); });
    const auto refuse = TiedTo(this, [this, onError](const std::string& error) {
        isCallOpen = false;
        // No dialog is shown here, because leaving is what the player asked for.
        if (IsSessionGone(error))
            LeaveBattle();
        else
            GameInstance::Singleton()->OnGameServiceError(error, onError);
    });
    BaseGameService& service = GameInstance::GameService();
    if (BattleType() == EBattleType::Arena)
        service.FinishDuel(BattleSession(), EBattleResult::Lose, CountDeadCharacters(), leave, refuse);
    else
        service.FinishStage(BattleSession(), EBattleResult::Lose, CountDeadCharacters(), leave, refuse);
}

}  // namespace quarn

// Starts battles (battle_starting.cpp) and ends them (battle_ending.cpp) through the service, which alone decides
// rewards, rating, stamina and score. It also keeps the player's two switches and makes the floating numbers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/player_battle.h"
#include "core/ui_library/ui_data_item.h"
#include "engine/scene/template.h"

namespace quarn {

class BaseCharacterEntity;
class BaseStage;
class CombatTextView;
class PlayerCardView;
struct FinishDuelResult;
struct FinishStageResult;
struct Player;
struct PlayerFormation;
struct PlayerItem;

class BaseGamePlayManager : public Component {
public:
    /// Runs when the player has confirmed the error dialog.
    using ErrorAction = std::function<void()>;

    Ref<Object> combatTextContainer;
    Template<CombatTextView> combatDamageTemplate;
    Template<CombatTextView> combatCriticalTemplate;
    Template<CombatTextView> combatBlockTemplate;
    Template<CombatTextView> combatHealTemplate;
    Template<CombatTextView> combatPoisonTemplate;
    Template<CombatTextView> combatMissTemplate;
    Template<CombatTextView> combatResistTemplate;
    Ref<UIDataItem<FinishStageResult>> uiWin;
    Ref<UIBase> uiLose;
    Ref<UIDataItem<FinishDuelResult>> uiArenaResult;
    /// Comes before the win screen when the helper is no friend yet.
    Ref<PlayerCardView> uiFriendRequest;
    Ref<UIBase> uiPauseGame;
    float winGameDelay = 2;
    float loseGameDelay = 2;

    static void Describe(Schema<BaseGamePlayManager>& schema);

    /// Empty outside the battle scene.
    static Ref<BaseGamePlayManager> Singleton();

    // The battle that was last started. A start that is refused changes none of these.
    static const std::string& BattleSession();
    static EBattleType BattleType();
    static const BaseStage* PlayingStage();
    /// Null when there is none; a duel never has one.
    static const std::shared_ptr<Player>& Helper();
    static const std::vector<std::shared_ptr<PlayerItem>>& ArenaOpponentCharacters();

    /// The filled slots of the current player's selected formation of that kind, by position.
    static std::vector<std::shared_ptr<PlayerFormation>> SelectedSlots(EBattleType battleType);

    // Both do nothing while the selected formation is empty, or while another start is under way.
    static void StartStage(const BaseStage* data, std::shared_ptr<Player> helper, ErrorAction onError = {});
    static void StartDuel(const std::string& opponentId);

    void OnCreate() override;

    /// The same stage with the same helper, paid for again. Nothing in a duel.
    void Restart(ErrorAction onError = {});
    /// Buys the fallen party back. Only after a lost stage.
    virtual void Revive(ErrorAction onError);
    /// Reports a loss and goes home.
    void Giveup(ErrorAction onError);
    virtual int CountDeadCharacters() const = 0;
    bool IsEnding() const { return isEnding; }

    // The player's two switches; each is saved as it is set.
    bool IsAutoPlay() const;
    void SetIsAutoPlay(bool value);
    bool IsSpeedMultiply() const;
    void SetIsSpeedMultiply(bool value);
    /// The time scale of fast-forward: 3 with the speed boost, else 2.
    static int SpeedMultiplier();

    /// Null when the scene has no such template.
    CombatTextView* SpawnCombatText(const Template<CombatTextView>& original, int amount,
                                    const BaseCharacterEntity& character);
    void SpawnDamageText(int amount, const BaseCharacterEntity& character);
    void SpawnCriticalText(int amount, const BaseCharacterEntity& character);
    void SpawnBlockText(int amount, const BaseCharacterEntity& character);
    void SpawnHealText(int amount, const BaseCharacterEntity& character);
    void SpawnPoisonText(int amount, const BaseCharacterEntity& character);
    void SpawnMissText(const BaseCharacterEntity& character);
    void SpawnResistText(const BaseCharacterEntity& character);

protected:
    Routine WinGameRoutine();
    Routine LoseGameRoutine();
    virtual void WinGame();
    virtual void OnRevive();
    bool IsPaused() const;

private:
    /// A call that may end or replace this battle is open.
    bool IsBusy() const;
    Routine ReportRoutine(EBattleResult result);
    void OnReportRefused(EBattleResult result, const std::string& error);
    void ShowStageWin(const FinishStageResult& result);
    void ShowDuelResult(const FinishDuelResult& result);
    void Settle();
    void LeaveBattle();
    void ClosePause();

    mutable std::optional<bool> isAutoPlay;
    mutable std::optional<bool> isSpeedMultiply;
    bool isEnding = false;
    /// The stage is lost, and the player has yet to choose what follows.
    bool isDefeated = false;
    bool isCallOpen = false;
    /// The service has closed the session; nothing more may be reported or bought.
    bool isSettled = false;
};

}  // namespace quarn

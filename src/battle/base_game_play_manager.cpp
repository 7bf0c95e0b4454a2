#include "battle/base_game_play_manager.h"

#include "battle/battle_views.h"
#include "battle/combatants/base_character_entity.h"
#include "core/definitions/game_database.h"
#include "core/records/player.h"
#include "core/records/player_currency.h"
#include "core/records/player_item.h"
#include "core/records/player_stamina.h"
#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

constexpr auto autoPlayKey = "G_IS_AUTO_PLAY";
constexpr auto speedMultiplyKey = "G_IS_SPEED_MULTIPLY";

struct BattleContext {
    Ref<BaseGamePlayManager> manager;
    std::string session;
    EBattleType type = EBattleType::Stage;
    const BaseStage* stage = nullptr;
    std::shared_ptr<Player> helper;
    PlayerItems opponents;
    /// Lives in the callback of a start that is open, so it also ends when a logout drops that callback.
    std::weak_ptr<bool> openStart;
};

BattleContext& Context() {
    return RunWide<BattleContext>();
}

bool IsStarting() {
    return !Context().openStart.expired() || World::Current().IsLoadingScene();
}

/// Null when no battle of that kind may start now.
std::shared_ptr<bool> TakeStartTicket(EBattleType type) {
    if (IsStarting() || BaseGamePlayManager::SelectedSlots(type).empty())
        return nullptr;
    auto ticket = std::make_shared<bool>();
    Context().openStart = ticket;
    return ticket;
}

/// Counts what has recovered since the pool was last fetched.
bool LacksStamina(const StaminaCost& cost) {
    const auto pool = PlayerStamina::Of(cost.kind);
    if (!pool || pool->amount >= cost.amount)
        return false;

    const Stamina& kind = Database().StaminaOf(cost.kind);
    const int max = kind.maxAmountTable.Calculate(Player::CurrentPlayer()->Level(), Database().playerMaxLevel);
    const BaseGameService& service = GameInstance::GameService();
    const std::int64_t waited = service.Timestamp() + service.ServiceTimeOffset() - pool->recoveredTime;
    return max < cost.amount || kind.recoverDuration <= 0 ||
           pool->amount + waited / kind.RecoverSeconds() < cost.amount;
}

/// After these no report of the battle can ever succeed.
bool IsSessionGone(const std::string& error) {
    return error == GameServiceErrorCode::INVALID_BATTLE_SESSION || error == GameServiceErrorCode::INVALID_STAGE_DATA;
}

bool ReadSwitch(std::optional<bool>& cache, const char* key) {
    if (!cache)
        cache = Prefs().GetInt(key) > 0;
    return *cache;
}

void WriteSwitch(std::optional<bool>& cache, const char* key, bool value) {
    cache = value;
    Prefs().SetInt(key, value ? 1 : 0);
    Prefs().Save();
}

}  // namespace

void BaseGamePlayManager::Describe(Schema<BaseGamePlayManager>& schema) {
    schema.Field("combatTextContainer", &BaseGamePlayManager::combatTextContainer);
    schema.Field("combatDamageTemplate", &BaseGamePlayManager::combatDamageTemplate);
    schema.Field("combatCriticalTemplate", &BaseGamePlayManager::combatCriticalTemplate);
    schema.Field("combatBlockTemplate", &BaseGamePlayManager::combatBlockTemplate);
    schema.Field("combatHealTemplate", &BaseGamePlayManager::combatHealTemplate);
    schema.Field("combatPoisonTemplate", &BaseGamePlayManager::combatPoisonTemplate);
    schema.Field("combatMissTemplate", &BaseGamePlayManager::combatMissTemplate);
    schema.Field("combatResistTemplate", &BaseGamePlayManager::combatResistTemplate);
    schema.Field("uiWin", &BaseGamePlayManager::uiWin).Required();
    schema.Field("uiLose", &BaseGamePlayManager::uiLose).Required();
    schema.Field("uiArenaResult", &BaseGamePlayManager::uiArenaResult).Required();
    schema.Field("uiFriendRequest", &BaseGamePlayManager::uiFriendRequest);
    schema.Field("uiPauseGame", &BaseGamePlayManager::uiPauseGame);
    schema.Field("winGameDelay", &BaseGamePlayManager::winGameDelay).AtLeast(0);
    schema.Field("loseGameDelay", &BaseGamePlayManager::loseGameDelay).AtLeast(0);
}

Ref<BaseGamePlayManager> BaseGamePlayManager::Singleton() {
    return Context().manager;
}

const std::string& BaseGamePlayManager::BattleSession() {
    return Context().session;
}

EBattleType BaseGamePlayManager::BattleType() {
    return Context().type;
}

const BaseStage* BaseGamePlayManager::PlayingStage() {
    return Context().stage;
}

const std::shared_ptr<Player>& BaseGamePlayManager::Helper() {
    return Context().helper;
}

const PlayerItems& BaseGamePlayManager::ArenaOpponentCharacters() {
    return Context().opponents;
}

void BaseGamePlayManager::OnCreate() {
    Context().manager = this;
}

std::vector<std::shared_ptr<PlayerFormation>> BaseGamePlayManager::SelectedSlots(EBattleType battleType) {
    const auto player = Player::CurrentPlayer();
    if (!player)
        return {};
    auto slots = PlayerFormation::GetList(battleType == EBattleType::Arena ? player->selectedArenaFormation
                                                                           : player->selectedFormation);
    std::erase_if(slots, [](const auto& slot) { return slot->itemId.empty(); });
    return slots;
}

void BaseGamePlayManager::StartStage(const BaseStage* data, std::shared_ptr<Player> helper, ErrorAction onError) {
    const auto ticket = data ? TakeStartTicket(EBattleType::Stage) : nullptr;
    if (!ticket)
        return;

    GameInstance::GameService().StartStage(
        data->Id(),
        [ticket, data, helper](const StartStageResult& result) {
            GameInstance::OnGameServiceStartStageResult(result);
            Context().session = result.session;
            Context().type = EBattleType::Stage;
            Context().stage = data;
            Context().helper = helper;
            GameInstance::Singleton()->LoadBattleScene();
        },
        [onError](const std::string& error) { GameInstance::Singleton()->OnGameServiceError(error, onError); });
}

void BaseGamePlayManager::StartDuel(const std::string& opponentId) {
    const auto ticket = TakeStartTicket(EBattleType::Arena);
    if (!ticket)
        return;

    GameInstance::GameService().StartDuel(
        opponentId,
        [ticket](const StartDuelResult& result) {
            GameInstance::OnGameServiceStartDuelResult(result);
            Context().session = result.session;
            Context().type = EBattleType::Arena;
            Context().helper = nullptr;
            Context().opponents = result.opponentCharacters;
            GameInstance::Singleton()->LoadBattleScene();
        },
        GameInstance::ReportError);
}

void BaseGamePlayManager::Restart(ErrorAction onError) {
    if (BattleType() != EBattleType::Stage || !PlayingStage() || IsBusy())
        return;

    // The service drops the open battle even when it refuses the new one, and this one could then never be won.
    if (!isSettled && LacksStamina(PlayingStage()->Cost()))
        GameInstance::Singleton()->OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA, onError);
    else
        StartStage(PlayingStage(), Helper(), std::move(onError));
}

bool BaseGamePlayManager::IsBusy() const {
    return isCallOpen || IsStarting();
}

bool BaseGamePlayManager::IsPaused() const {
    return uiPauseGame && uiPauseGame->IsVisible();
}

void BaseGamePlayManager::ClosePause() {
    if (IsPaused())
        uiPauseGame->Hide();
}

Routine BaseGamePlayManager::WinGameRoutine() {
    isEnding = true;
    co_await Seconds(winGameDelay);
    WinGame();
}

void BaseGamePlayManager::WinGame() {
    Start(ReportRoutine(EBattleResult::Win));
}

Routine BaseGamePlayManager::LoseGameRoutine() {
    isEnding = true;
    co_await Seconds(loseGameDelay);
    if (BattleType() == EBattleType::Arena) {
        co_await ReportRoutine(EBattleResult::Lose);
        co_return;
    }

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
    isCallOpen = false;
    GameInstance::Singleton()->OnGameServiceError(error, TiedTo(this, [this, result, error] {
                                                      if (IsSessionGone(error))
                                                          LeaveBattle();
                                                      else
                                                          Start(ReportRoutine(result));
                                                  }));
}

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

    if (!uiFriendRequest || !Helper() || Helper()->isFriend) {
        uiWin->Show();
        return;
    }
    uiFriendRequest->SetData(Helper());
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

void BaseGamePlayManager::Revive(ErrorAction onError) {
    if (!isDefeated || isSettled || IsBusy())
        return;

    isCallOpen = true;
    GameInstance::GameService().ReviveCharacters(TiedTo(this,
                                                        [this](const CurrencyResult& result) {
                                                            isCallOpen = false;
                                                            PlayerCurrency::SetDataRange(result.updateCurrencies);
                                                            OnRevive();
                                                        }),
                                                 TiedTo(this, [this, onError](const std::string& error) {
                                                     isCallOpen = false;
                                                     GameInstance::Singleton()->OnGameServiceError(error, onError);
                                                 }));
}

void BaseGamePlayManager::OnRevive() {
    isEnding = false;
    isDefeated = false;
}

void BaseGamePlayManager::Giveup(ErrorAction onError) {
    if (isSettled || IsBusy())
        return;

    isCallOpen = true;
    const auto leave = TiedTo(this, [this](const auto&) { LeaveBattle(); });
    const auto refuse = TiedTo(this, [this, onError](const std::string& error) {
        isCallOpen = false;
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

bool BaseGamePlayManager::IsAutoPlay() const {
    return ReadSwitch(isAutoPlay, autoPlayKey);
}

void BaseGamePlayManager::SetIsAutoPlay(bool value) {
    WriteSwitch(isAutoPlay, autoPlayKey, value);
}

bool BaseGamePlayManager::IsSpeedMultiply() const {
    return ReadSwitch(isSpeedMultiply, speedMultiplyKey);
}

void BaseGamePlayManager::SetIsSpeedMultiply(bool value) {
    WriteSwitch(isSpeedMultiply, speedMultiplyKey, value);
}

int BaseGamePlayManager::SpeedMultiplier() {
    return GameManager::IsBoosted(Boost::Speed) ? 3 : 2;
}

CombatTextView* BaseGamePlayManager::SpawnCombatText(const Template<CombatTextView>& original, int amount,
                                                     const BaseCharacterEntity& character) {
    if (!original)
        return nullptr;
    CombatTextView& text = original.Create(combatTextContainer.Get());
    text.Self().SetLocalScale(Vec3(1));
    text.Follow(*character.bodyEffectContainer);
    text.SetAmount(amount);
    return &text;
}

void BaseGamePlayManager::SpawnDamageText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatDamageTemplate, amount, character);
}

void BaseGamePlayManager::SpawnCriticalText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatCriticalTemplate, amount, character);
}

void BaseGamePlayManager::SpawnBlockText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatBlockTemplate, amount, character);
}

void BaseGamePlayManager::SpawnHealText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatHealTemplate, amount, character);
}

void BaseGamePlayManager::SpawnPoisonText(int amount, const BaseCharacterEntity& character) {
    SpawnCombatText(combatPoisonTemplate, amount, character);
}

void BaseGamePlayManager::SpawnMissText(const BaseCharacterEntity& character) {
    if (CombatTextView* text = SpawnCombatText(combatMissTemplate, 0, character))
        text->SetWord(LanguageManager::GetText(GameText::COMBAT_MISS));
}

void BaseGamePlayManager::SpawnResistText(const BaseCharacterEntity& character) {
    // A resisted nerf reads as a miss; only its colour tells them apart.
    if (CombatTextView* text = SpawnCombatText(combatResistTemplate, 0, character))
        text->SetWord(LanguageManager::GetText(GameText::COMBAT_MISS));
}

}  // namespace quarn

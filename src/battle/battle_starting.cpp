// How the battle manager starts a stage or a duel, and what it remembers of it across the scene load.
#include <algorithm>

#include "battle/base_game_play_manager.h"
#include "core/definitions/game_database.h"
#include "core/records/player.h"
#include "core/records/player_item.h"
#include "core/records/player_stamina.h"
#include "core/stats/seconds_between.h"
#include "engine/scene/world.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

// Kept outside the manager because a start can be made where no manager exists, and the manager of
// the battle scene must find the session, stage, helper and opponents afterwards.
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

// A start counts from the request for as long as its ticket lives; while a scene is loading the
// answer is true as well, so a second start cannot slip in then.
bool IsStarting() {
    return !Context().openStart.expired() || World::Current().IsLoadingScene();
}

/// Null when no battle of that kind may start now.
std::shared_ptr<bool> TakeStartTicket(EBattleType type) {
    // Both tests come before a ticket is made, so a refused start does not block the next one.
    if (IsStarting() || BaseGamePlayManager::SelectedSlots(type).empty())
        return nullptr;
    // Only the lifetime of this pointer matters, not the value of the bool. The context holds it
    // weakly, so the start is over as soon as the last owner lets go and no one has to reset a
    // flag.
    auto ticket = std::make_shared<bool>();
    Context().openStart = ticket;
    return ticket;
}

/// Counts what has recovered since the pool was last fetched.
bool LacksStamina(const StaminaCost& cost) {
    const auto pool = PlayerStamina::Of(cost.kind);
    // An unknown pool counts as no lack, which leaves the decision to the service.
    if (!pool || pool->amount >= cost.amount)
        return false;

    const Stamina& kind = Database().StaminaOf(cost.kind);
    const int max = kind.maxAmountTable.Calculate(Player::CurrentPlayer()->Level(), Database().playerMaxLevel);
    const BaseGameService& service = GameInstance::GameService();
    const std::int64_t waited = SecondsBetween(pool->recoveredTime, service.Timestamp() + service.ServiceTimeOffset());
    // Waiting cannot help when the cost exceeds the maximum or nothing recovers; the test of the
    // duration also guards the division. Say the pool holds 3 of at most 10, the cost is 5 and a
    // point takes 300 seconds: after 600 seconds 3 + 2 = 5 is enough, after 599 it still falls
    // short.
    return max < cost.amount || kind.recoverDuration <= 0 ||
           pool->amount + waited / kind.RecoverSeconds() < cost.amount;
}

}  // namespace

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

// Each new manager takes the place of the one before, and from here on Singleton answers it.
void BaseGamePlayManager::OnCreate() {
    Context().manager = this;
}

std::vector<std::shared_ptr<PlayerFormation>> BaseGamePlayManager::SelectedSlots(EBattleType battleType) {
    const auto player = Player::CurrentPlayer();
    // Without a player the list is empty, which also makes TakeStartTicket refuse the start.
    if (!player)
        return {};
    auto slots = PlayerFormation::GetList(battleType == EBattleType::Arena ? player->selectedArenaFormation
                                                                           : player->selectedFormation);
    // Erases from a local list, so the formation itself keeps its empty slots. The slots that
    // remain keep their own positions: with only 0 and 2 filled, the list has two entries, and the
    // second still says 2.
    std::erase_if(slots, [](const auto& slot) { return slot->itemId.empty(); });
    return slots;
}

// A missing stage is refused before a ticket is taken.
void BaseGamePlayManager::StartStage(const BaseStage* data, std::shared_ptr<Player> helper, ErrorAction onError) {
    const auto ticket = data ? TakeStartTicket(EBattleType::Stage) : nullptr;
    if (!ticket)
        return;

    // The callback owns copies of the ticket and the helper, since it may run after this method
    // has returned. The stage is held by plain pointer, there and in the context, so it must
    // outlive the battle.
    GameInstance::GameService().StartStage(
        data->Id(),
        [ticket, data, helper](const StartStageResult& result) {
            GameInstance::OnGameServiceStartStageResult(result);
            // The context has to be complete before the battle scene is loaded, because that
            // scene's manager and formations read it.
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
            // The helper of an earlier stage must go, or SetFormationCharacters would place it in
            // the duel. The stage is left as it was, which is why Restart asks for the battle type
            // before it looks at the stage.
            Context().helper = nullptr;
            Context().opponents = result.opponentCharacters;
            GameInstance::Singleton()->LoadBattleScene();
        },
        GameInstance::ReportError);
}

// The stamina is tested here only while the battle is unsettled. Once it is settled there is no
// open battle to lose, and a refusal by the service does no harm.
void BaseGamePlayManager::Restart(ErrorAction onError) {
    if (BattleType() != EBattleType::Stage || !PlayingStage() || IsBusy())
        return;

    // The service drops the open battle even when it refuses the new one, and this one could then never be won.
    if (!isSettled && LacksStamina(PlayingStage()->Cost()))
        GameInstance::Singleton()->OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA, onError);
    else
        StartStage(PlayingStage(), Helper(), std::move(onError));
}

// isCallOpen covers this manager's own reports and revivals; IsStarting covers a start made from
// anywhere, including one by Restart, and the scene load that follows.
bool BaseGamePlayManager::IsBusy() const {
    return isCallOpen || IsStarting();
}

}  // namespace quarn

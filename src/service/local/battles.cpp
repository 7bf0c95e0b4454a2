// The session that brackets a stage or a duel.
#include <algorithm>

#include "core/definitions/game_database.h"
#include "engine/platform/platform.h"
#include "service/local/local_game_service.h"
#include "service/local/stamina_pools.h"

namespace quarn {
namespace {

// The rating of a win without losses. A win still earns 1 however many characters died, and
// anything but a win earns 0.
constexpr int bestRating = 3;

}  // namespace

StartStageResult LocalGameService::StartBattle(const Player& player, EBattleType type, const std::string& dataId,
                                               StaminaKind kind, int cost) {
    // Battles of this type that were begun and given no result are dropped first, so a player has
    // at most one open session per type. Finished battles have another `battleResult` and stay.
    store->Delete<PlayerBattle>({{"playerId", player.id},
                                 {"battleResult", static_cast<int>(EBattleResult::None)},
                                 {"battleType", static_cast<int>(type)}});
    const auto stamina =
        StaminaPools(*store, player, Timestamp()).DecreasePlayerStamina(Database().StaminaOf(kind), cost);
    if (!stamina)
        return Failure<StartStageResult>(type == EBattleType::Arena ? GameServiceErrorCode::NOT_ENOUGH_ARENA_STAMINA
                                                                    : GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA);

    const PlayerBattle battle{.id = Platform::NewRecordGuid(),
                              .playerId = player.id,
                              .dataId = dataId,
                              .session = Platform::NewGuid(),
                              .battleType = type};
    store->Insert(battle);
    return {.stamina = stamina, .session = battle.session};
}

// Null for a session that is unknown, belongs to another player, is of the other type or already
// has a result. The last rule keeps one session from being ended twice.
std::shared_ptr<PlayerBattle> LocalGameService::FindOpenBattle(const Player& player, EBattleType type,
                                                               const std::string& session) {
    auto battle = store->GetPlayerBattleBySession(player.id, session);
    return battle && battle->battleResult == EBattleResult::None && battle->battleType == type ? battle : nullptr;
}

int LocalGameService::EndBattle(PlayerBattle& battle, EBattleResult battleResult, int deadCharacters) {
    battle.battleResult = battleResult;
    // With 1 dead character a win gives 3 - 1 = 2. With 5 dead the count is clamped to 2, which
    // gives 1.
    battle.rating = battleResult == EBattleResult::Win ? bestRating - std::clamp(deadCharacters, 0, bestRating - 1) : 0;
    store->Update(battle);
    return battle.rating;
}

}  // namespace quarn

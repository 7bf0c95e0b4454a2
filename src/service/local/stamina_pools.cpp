/*
 * Brings a player's stamina up to the moment `now` when it is asked for, so no timer has to run. A
 * pool is taken from `known` or the store, or created if missing; whole points gained since
 * `recoveredTime` are credited, and only then is it spent from or added to. The refresh of all
 * kinds fills `known`, so later calls on the same object share those pools. Gains and changes are
 * written to the store at once.
 */
#include "service/local/stamina_pools.h"

#include <algorithm>

#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"
#include "core/stats/seconds_between.h"

namespace quarn {

std::shared_ptr<PlayerStamina> StaminaPools::UpdatePlayerStamina(const Stamina& staminaTable) {
    return Refresh(staminaTable, GetStamina(staminaTable));
}

void StaminaPools::UpdatePlayerStamina() {
    // One read serves all eight kinds, which every login and every box refresh.
    auto pools = store.GetPlayerStaminas(player.id);
    known.clear();
    for (StaminaKind kind : allStaminaKinds) {
        const Stamina& staminaTable = Database().StaminaOf(kind);
        const auto found = std::ranges::find_if(
            pools, [&](const auto& pool) { return store.SameText(pool->dataId, staminaTable.id); });
        if (found != pools.end()) {
            known.emplace_back(&staminaTable, Refresh(staminaTable, *found));
        } else {
            // Kept in `pools` as well, so a later kind with the same table id finds this record
            // instead of inserting a second one.
            pools.push_back(CreateStamina(staminaTable));
            known.emplace_back(&staminaTable, Refresh(staminaTable, pools.back()));
        }
    }
}

std::shared_ptr<PlayerStamina> StaminaPools::DecreasePlayerStamina(const Stamina& staminaTable, int decreaseAmount) {
    // The header shows what has recovered meanwhile, so that is what the player may spend.
    auto pool = UpdatePlayerStamina(staminaTable);
    // Too few points gives null, but the recovery credited above stays stored.
    if (pool->amount < decreaseAmount)
        return nullptr;
    // Widened before the minus sign, because negating the lowest int would overflow.
    Change(staminaTable, *pool, -std::int64_t{decreaseAmount});
    return pool;
}

std::shared_ptr<PlayerStamina> StaminaPools::PlusPlayerStamina(const Stamina& staminaTable, int decreaseAmount) {
    auto pool = UpdatePlayerStamina(staminaTable);
    Change(staminaTable, *pool, decreaseAmount);
    return pool;
}

std::shared_ptr<PlayerStamina> StaminaPools::GetStamina(const Stamina& kind) {
    for (const auto& [table, pool] : known)
        if (table->id == kind.id)
            return pool;
    auto pool = store.FindById<PlayerStamina>(PlayerStamina::GetId(player.id, kind.id));
    return pool ? pool : CreateStamina(kind);
}

std::shared_ptr<PlayerStamina> StaminaPools::CreateStamina(const Stamina& kind) {
    auto pool = std::make_shared<PlayerStamina>(PlayerStamina{.playerId = player.id, .dataId = kind.id});
    store.Insert(*pool);
    return pool;
}

std::shared_ptr<PlayerStamina> StaminaPools::Refresh(const Stamina& kind, std::shared_ptr<PlayerStamina> pool) {
    if (Recover(kind, *pool))
        store.Update(*pool);
    return pool;
}

int StaminaPools::MaxAmount(const Stamina& kind) const {
    return kind.maxAmountTable.Calculate(player.Level(), Database().playerMaxLevel);
}

// With 3 points, a maximum of 10, 600 seconds per point and 1500 seconds passed, 2 points are
// gained and the pool holds 5. A pool above its maximum is left as it is, so gifts are not cut
// back.
bool StaminaPools::Recover(const Stamina& kind, PlayerStamina& pool) const {
    const int max = MaxAmount(kind);
    if (pool.amount >= max || kind.recoverDuration <= 0)
        return false;
    const std::int64_t gained = SecondsBetween(pool.recoveredTime, now) / kind.RecoverSeconds();
    // Returns without touching `recoveredTime`, so short waits add up across calls until they make
    // a point.
    if (gained < 1)
        return false;
    // The time already waited toward the next point is dropped.
    pool.SetAmount(static_cast<int>(std::min<std::int64_t>(pool.amount + gained, max)), now);
    return true;
}

// The clock must be reset before the amount changes. Otherwise spending 4 from a pool that has
// long stood full at 10 would let `Recover` count that idle time and refill it at once.
void StaminaPools::Change(const Stamina& kind, PlayerStamina& pool, std::int64_t by) {
    if (by == 0)
        return;
    // The clock of a full pool stands still, and starts when the pool is first touched.
    if (pool.amount == MaxAmount(kind))
        pool.recoveredTime = now;
    pool.amount = Saturate(pool.amount + by);
    Recover(kind, pool);
    store.Update(pool);
}

}  // namespace quarn

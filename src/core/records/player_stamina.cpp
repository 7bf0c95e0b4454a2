/*
 * Leads from a kind of stamina to the current player's pool: the database names the definition,
 * and the cache holds the record for it.
 */
#include "core/records/player_stamina.h"

#include "core/definitions/game_database.h"

namespace quarn {

const Stamina* PlayerStamina::StaminaData() const {
    return GameDatabase() && !dataId.empty() ? GameDatabase()->Staminas().Find(dataId) : nullptr;
}

// Changes this record in place, which leaves the cache's revision as it was.
PlayerStamina& PlayerStamina::SetAmount(int newAmount, std::int64_t newRecoveredTime) {
    amount = newAmount;
    recoveredTime = newRecoveredTime;
    return *this;
}

PlayerStamina::Pointer PlayerStamina::Of(StaminaKind kind) {
    return GameDatabase() ? TryGetData(GameDatabase()->StaminaOf(kind).id) : nullptr;
}

bool PlayerStamina::HaveEnough(StaminaKind kind, int amount) {
    const Pointer pool = Of(kind);
    return pool && pool->amount >= amount;
}

}  // namespace quarn

// A player's pool of one kind of stamina.
#pragma once

#include "core/definitions/stamina.h"
#include "core/records/record_cache.h"

namespace quarn {

struct PlayerStamina : CachedByDataId<PlayerStamina> {
    std::string playerId;
    std::string dataId;
    int amount = 0;
    /// Seconds since 1970, from which the next recovery is counted.
    std::int64_t recoveredTime = 0;

    const Stamina* StaminaData() const;
    PlayerStamina& SetAmount(int newAmount, std::int64_t newRecoveredTime);

    /// The current player's, or null.
    static Pointer Of(StaminaKind kind);
    /// False without a record, whatever the amount.
    static bool HaveEnough(StaminaKind kind, int amount);
};

}  // namespace quarn

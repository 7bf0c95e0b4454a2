// One player's staminas in the store, as of one moment: recovery, spending and gifts.
#pragma once

#include "core/records/player.h"
#include "core/records/player_stamina.h"
#include "service/local/record_store.h"

namespace quarn {

class StaminaPools {
public:
    /// `now` is in seconds since 1970.
    StaminaPools(RecordStore& store, const Player& player, std::int64_t now) : store(store), player(player), now(now) {}

    /// Credits the time that has passed and answers the pool. One that is missing starts in 1970, and so full.
    std::shared_ptr<PlayerStamina> UpdatePlayerStamina(const Stamina& staminaTable);
    /// The same for all eight kinds. The pools are remembered, so that what this does next with one of them need not
    /// look for it again.
    void UpdatePlayerStamina();
    /// The pool after paying; null when it does not hold enough.
    std::shared_ptr<PlayerStamina> DecreasePlayerStamina(const Stamina& staminaTable, int decreaseAmount);
    /// The pool after a gift of `decreaseAmount` points, which may lift it above its maximum.
    std::shared_ptr<PlayerStamina> PlusPlayerStamina(const Stamina& staminaTable, int decreaseAmount);

private:
    std::shared_ptr<PlayerStamina> GetStamina(const Stamina& kind);
    /// Stores a missing pool, empty and as of 1970.
    std::shared_ptr<PlayerStamina> CreateStamina(const Stamina& kind);
    /// Stores what the pool has gained, if anything.
    std::shared_ptr<PlayerStamina> Refresh(const Stamina& kind, std::shared_ptr<PlayerStamina> pool);
    int MaxAmount(const Stamina& kind) const;
    /// Whether the pool gained anything.
    bool Recover(const Stamina& kind, PlayerStamina& pool) const;
    void Change(const Stamina& kind, PlayerStamina& pool, std::int64_t by);

    RecordStore& store;
    const Player& player;
    std::int64_t now;
    std::vector<std::pair<const Stamina*, std::shared_ptr<PlayerStamina>>> known;
};

}  // namespace quarn

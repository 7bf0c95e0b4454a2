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

    // The same two, for code that knows its kind.
    static Pointer StageStamina() { return Of(StaminaKind::Stage); }
    static Pointer GoldStageStamina() { return Of(StaminaKind::Gold); }
    static Pointer ItemStageStamina() { return Of(StaminaKind::Item); }
    static Pointer HeroStageStamina() { return Of(StaminaKind::Hero); }
    static Pointer ExpStageStamina() { return Of(StaminaKind::Exp); }
    static Pointer DragonStageStamina() { return Of(StaminaKind::Dragon); }
    static Pointer BossStageStamina() { return Of(StaminaKind::Boss); }
    static Pointer ArenaStamina() { return Of(StaminaKind::Arena); }
    static bool HaveEnoughStageStamina(int amount) { return HaveEnough(StaminaKind::Stage, amount); }
    static bool HaveEnoughGoldStageStamina(int amount) { return HaveEnough(StaminaKind::Gold, amount); }
    static bool HaveEnoughItemStageStamina(int amount) { return HaveEnough(StaminaKind::Item, amount); }
    static bool HaveEnoughHeroStageStamina(int amount) { return HaveEnough(StaminaKind::Hero, amount); }
    static bool HaveEnoughExpStageStamina(int amount) { return HaveEnough(StaminaKind::Exp, amount); }
    static bool HaveEnoughDragonStageStamina(int amount) { return HaveEnough(StaminaKind::Dragon, amount); }
    static bool HaveEnoughBossStageStamina(int amount) { return HaveEnough(StaminaKind::Boss, amount); }
    static bool HaveEnoughArenaStamina(int amount) { return HaveEnough(StaminaKind::Arena, amount); }
};

}  // namespace quarn

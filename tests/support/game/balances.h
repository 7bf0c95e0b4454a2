// What the logged-in player has, as the game's caches hold it.
#pragma once

#include "core/records/player_currency.h"
#include "core/records/player_stamina.h"

namespace quarn {

inline int Gold() {
    return PlayerCurrency::SoftCurrency()->amount;
}

inline int Gems() {
    return PlayerCurrency::HardCurrency()->amount;
}

inline int StageStamina() {
    return PlayerStamina::Of(StaminaKind::Stage)->amount;
}

}  // namespace quarn

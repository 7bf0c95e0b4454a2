// A player's balance of one currency.
#pragma once

#include "core/records/record_cache.h"

namespace quarn {

struct Currency;

struct PlayerCurrency : CachedByDataId<PlayerCurrency> {
    std::string playerId;
    std::string dataId;
    int amount = 0;
    int purchasedAmount = 0;

    const Currency* CurrencyData() const;
    PlayerCurrency& SetAmount(int newAmount, int newPurchasedAmount);

    /// The current player's, or null.
    static Pointer SoftCurrency();
    static Pointer HardCurrency();
    /// False without a record, whatever the amount.
    static bool HaveEnoughSoftCurrency(int amount);
    static bool HaveEnoughHardCurrency(int amount);
};

}  // namespace quarn

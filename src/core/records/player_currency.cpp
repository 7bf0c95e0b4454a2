#include "core/records/player_currency.h"

#include "core/definitions/game_database.h"

namespace quarn {

const Currency* PlayerCurrency::CurrencyData() const {
    return GameDatabase() && !dataId.empty() ? GameDatabase()->Currencies().Find(dataId) : nullptr;
}

PlayerCurrency& PlayerCurrency::SetAmount(int newAmount, int newPurchasedAmount) {
    amount = newAmount;
    purchasedAmount = newPurchasedAmount;
    return *this;
}

PlayerCurrency::Pointer PlayerCurrency::SoftCurrency() {
    return GameDatabase() ? TryGetData(GameDatabase()->softCurrency.id) : nullptr;
}

PlayerCurrency::Pointer PlayerCurrency::HardCurrency() {
    return GameDatabase() ? TryGetData(GameDatabase()->hardCurrency.id) : nullptr;
}

bool PlayerCurrency::HaveEnoughSoftCurrency(int amount) {
    const Pointer balance = SoftCurrency();
    return balance && balance->amount >= amount;
}

bool PlayerCurrency::HaveEnoughHardCurrency(int amount) {
    const Pointer balance = HardCurrency();
    return balance && balance->amount >= amount;
}

}  // namespace quarn

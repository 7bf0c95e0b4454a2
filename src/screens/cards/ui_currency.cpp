/*
 * Draws a currency's icon and amount from a record, and builds throwaway records for prices and
 * rewards. Those take the same path as a balance: the record's currency id leads to the
 * definition, and that to the icon.
 */
#include "screens/cards/ui_currency.h"

#include "core/definitions/game_database.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

namespace {

UICurrency::Record AmountOf(const Currency& currency, int amount) {
    return std::make_shared<PlayerCurrency>(
        PlayerCurrency{.playerId = CurrentPlayerId(), .dataId = currency.id, .amount = amount});
}

}  // namespace

void UICurrency::Describe(Schema<UICurrency>& schema) {
    schema.Base<UIDataItem<PlayerCurrency>>();
    schema.Field("imageIcon", &UICurrency::imageIcon);
    schema.Field("textAmount", &UICurrency::textAmount);
}

UICurrency::Record UICurrency::SoftAmount(int amount) {
    return AmountOf(Database().softCurrency, amount);
}

UICurrency::Record UICurrency::HardAmount(int amount) {
    return AmountOf(Database().hardCurrency, amount);
}

void UICurrency::SetupInfo(const PlayerCurrency* currency) {
    // A missing record or definition still draws, with a blank sprite, so a card used again does
    // not keep its former icon.
    const Currency* definition = currency ? currency->CurrencyData() : nullptr;
    SetSprite(imageIcon, definition ? definition->icon : Sprite{});
    SetText(textAmount, N0(currency ? currency->amount : 0));
}

}  // namespace quarn

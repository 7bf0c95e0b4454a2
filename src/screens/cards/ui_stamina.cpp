/*
 * Shows a stamina amount and, for the current player's pool, lets it recover on screen. OnFrame
 * works out the maximum for the player's level, and below it Recover adds the points that are due
 * and draws the countdown. The points go into the shared record, so several cards may show and
 * advance the same pool.
 */
#include "screens/cards/ui_stamina.h"

#include <algorithm>

#include "core/definitions/game_database.h"
#include "core/records/player.h"
#include "core/stats/seconds_between.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UIStamina::Describe(Schema<UIStamina>& schema) {
    schema.Base<UIDataItem<PlayerStamina>>();
    schema.Field("imageIcon", &UIStamina::imageIcon);
    schema.Field("textAmount", &UIStamina::textAmount);
    schema.Field("recoveryingTime", &UIStamina::recoveryingTime);
    schema.Field("isCurrentPlayerStamina", &UIStamina::isCurrentPlayerStamina);
}

// Builds a new record on each call, so changing it does not touch the player's pool.
UIStamina::Record UIStamina::Amount(StaminaKind kind, int amount) {
    return std::make_shared<PlayerStamina>(
        PlayerStamina{.playerId = CurrentPlayerId(), .dataId = Database().StaminaOf(kind).id, .amount = amount});
}

void UIStamina::OnFrame() {
    UIDataItem::OnFrame();
    const auto player = isCurrentPlayerStamina ? Player::CurrentPlayer() : nullptr;
    // A cost card leaves here, and so does a pool card while no player is present. Neither
    // recovers.
    if (!player)
        return;

    const Stamina* kind = data ? data->StaminaData() : nullptr;
    // Worked out anew each frame, so a level gained meanwhile raises the limit. Without a
    // definition it is 0.
    tempMaxStamina = kind ? kind->maxAmountTable.Calculate(player->Level(), player->MaxLevel()) : 0;
    if (kind && data->amount < tempMaxStamina) {
        const BaseGameService& service = GameInstance::GameService();
        Recover(*kind, service.Timestamp() + service.ServiceTimeOffset());
    }
    // Another card may have advanced the same record.
    SetText(textAmount, N0(data ? data->amount : 0));
    // A set `kind` implies a set `data`, so the order of the test matters. It runs after Recover,
    // so the countdown disappears in the very frame that fills the pool.
    SetOwnerActive(recoveryingTime, kind && data->amount < tempMaxStamina);
}

// Expects `data` to be set and `tempMaxStamina` to be this frame's value, as OnFrame ensures.
void UIStamina::Recover(const Stamina& kind, std::int64_t now) {
    const std::int64_t period = kind.RecoverSeconds();
    // Whole periods only: with a period of 300 seconds, 650 seconds give 2 points. A period of 0
    // gives none and avoids the division.
    const std::int64_t points = period > 0 ? SecondsBetween(data->recoveredTime, now) / period : 0;
    // The sum is made in 64 bits and capped before the cast, so a long absence cannot overflow the
    // int. With 8 held, 2 due and a maximum of 9, the pool gets 9.
    if (points >= 1)
        data->SetAmount(static_cast<int>(std::min<std::int64_t>(data->amount + points, tempMaxStamina)), now);

    // Read again after SetAmount, which was given the new time. With 50 of 300 seconds gone, 250
    // remain and the text is 04:10.
    const std::int64_t remaining = std::max<std::int64_t>(period - SecondsBetween(data->recoveredTime, now), 0);
    SetText(recoveryingTime, NumberText(remaining / 60 % 60, "00") + ":" + NumberText(remaining % 60, "00"));
}

void UIStamina::SetupInfo(const PlayerStamina* stamina) {
    const Stamina* definition = stamina ? stamina->StaminaData() : nullptr;
    SetSprite(imageIcon, definition ? definition->icon : Sprite{});
    SetText(textAmount, N0(stamina ? stamina->amount : 0));
}

}  // namespace quarn

/*
 * Hands the cached player, currencies and staminas to the cards of the header on each frame. No
 * event is needed for a change in the caches to reach the cards.
 */
#include "screens/account/ui_all_player_info.h"

#include "core/records/records.h"
#include "engine/content/schema.h"
#include "screens/account/ui_player.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_currency.h"
#include "screens/cards/ui_stamina.h"

namespace quarn {
namespace {

// A stamina card needs a flag besides its data, so an unset card is skipped before either is
// written.
void ShowStamina(const Ref<UIStamina>& card, StaminaKind kind) {
    if (!card)
        return;
    card->SetData(PlayerStamina::Of(kind));
    card->isCurrentPlayerStamina = true;
}

}  // namespace

void UIAllPlayerInfo::Describe(Schema<UIAllPlayerInfo>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiPlayer", &UIAllPlayerInfo::uiPlayer);
    schema.Field("uiSoftCurrency", &UIAllPlayerInfo::uiSoftCurrency);
    schema.Field("uiHardCurrency", &UIAllPlayerInfo::uiHardCurrency);
    schema.Field("uiStageStamina", &UIAllPlayerInfo::uiStageStamina);
    schema.Field("uiArenaStamina", &UIAllPlayerInfo::uiArenaStamina);
}

// Keeps nothing between frames, so a new current player is picked up on the next one.
void UIAllPlayerInfo::OnFrame() {
    SetCardData(uiPlayer, Player::CurrentPlayer());
    SetCardData(uiSoftCurrency, PlayerCurrency::SoftCurrency());
    SetCardData(uiHardCurrency, PlayerCurrency::HardCurrency());
    ShowStamina(uiStageStamina, StaminaKind::Stage);
    ShowStamina(uiArenaStamina, StaminaKind::Arena);
}

}  // namespace quarn

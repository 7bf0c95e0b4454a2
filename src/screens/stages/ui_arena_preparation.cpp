/*
 * Prepares a duel. Showing the page fills in the arena formation and the stamina cost; the start
 * button then turns the selected opponent into a duel, or raises an event when there is none. The
 * widgets are optional, so each is tested before use.
 */
#include "screens/stages/ui_arena_preparation.h"

#include "battle/base_game_play_manager.h"
#include "engine/content/schema.h"
#include "screens/account/ui_player_list.h"
#include "screens/cards/ui_stamina.h"
#include "screens/formation/ui_formation.h"

namespace quarn {

void BaseUIArenaPreparation::Describe(Schema<BaseUIArenaPreparation>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiCurrentFormation", &BaseUIArenaPreparation::uiCurrentFormation);
    schema.Field("uiFormationSlotTemplate", &BaseUIArenaPreparation::uiFormationSlotTemplate);
    schema.Field("uiRequireStamina", &BaseUIArenaPreparation::uiRequireStamina);
    schema.Field("uiArenaOpponentList", &BaseUIArenaPreparation::uiArenaOpponentList);
    schema.Field("onNoOpponentSelected", &BaseUIArenaPreparation::onNoOpponentSelected);
    schema.Action("OnClickStartDuel", &BaseUIArenaPreparation::OnClickStartDuel);
}

void BaseUIArenaPreparation::Show() {
    UIBase::Show();
    if (uiCurrentFormation)
        uiCurrentFormation->ShowSelectedFormation(EFormationType::Arena, uiFormationSlotTemplate);
    // The amount is fixed at 1 arena stamina and does not depend on the opponent.
    if (uiRequireStamina)
        uiRequireStamina->SetData(UIStamina::Amount(StaminaKind::Arena, 1));
}

// A page without an opponent list answers null too, so the start button then raises
// onNoOpponentSelected instead of starting a duel.
std::shared_ptr<Player> BaseUIArenaPreparation::GetOpponent() const {
    return uiArenaOpponentList ? uiArenaOpponentList->FirstSelectedData() : nullptr;
}

void BaseUIArenaPreparation::OnClickStartDuel() {
    if (const auto opponent = GetOpponent())
        BaseGamePlayManager::StartDuel(opponent->Id());
    else
        onNoOpponentSelected.Raise();
}

// The concrete page adds no fields; it inherits the whole schema of its base.
void UIArenaPreparation::Describe(Schema<UIArenaPreparation>& schema) {
    schema.Base<BaseUIArenaPreparation>();
}

}  // namespace quarn

/*
 * Points the stamina cards of the side dungeons at the player's pools, anew on every frame.
 * OnFrame pairs each card with its kind of stamina, and Bind sets up a single card. The hero cards
 * form a list because several of them share one pool.
 */
#include "features/daily/ui_gold_dungeon_stamina.h"

#include "engine/content/schema.h"
#include "screens/cards/ui_stamina.h"

namespace quarn {
namespace {

void Bind(const Ref<UIStamina>& card, StaminaKind kind) {
    // Describe does not mark the cards as required, so a screen may leave some unassigned.
    if (!card)
        return;
    // Set again together with the data, so a card changed elsewhere returns to the player's pool
    // on the next frame.
    card->isCurrentPlayerStamina = true;
    card->SetData(PlayerStamina::Of(kind));
}

}  // namespace

void UIGoldDungeonStamina::Describe(Schema<UIGoldDungeonStamina>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiGoldStageStamina", &UIGoldDungeonStamina::uiGoldStageStamina);
    schema.Field("uiItemStageStamina", &UIGoldDungeonStamina::uiItemStageStamina);
    schema.Field("uiHeroStageStamina", &UIGoldDungeonStamina::uiHeroStageStamina);
    schema.Field("uiExpStageStamina", &UIGoldDungeonStamina::uiExpStageStamina);
    schema.Field("uiDragonStageStamina", &UIGoldDungeonStamina::uiDragonStageStamina);
    schema.Field("uiBossStageStamina", &UIGoldDungeonStamina::uiBossStageStamina);
}

void UIGoldDungeonStamina::OnFrame() {
    Bind(uiGoldStageStamina, StaminaKind::Gold);
    Bind(uiItemStageStamina, StaminaKind::Item);
    for (const Ref<UIStamina>& card : uiHeroStageStamina)
        Bind(card, StaminaKind::Hero);
    Bind(uiExpStageStamina, StaminaKind::Exp);
    Bind(uiDragonStageStamina, StaminaKind::Dragon);
    Bind(uiBossStageStamina, StaminaKind::Boss);
}

}  // namespace quarn

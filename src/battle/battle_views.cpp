/*
 * Tells the content schema which base and fields the battle's widget views have; CombatTextView
 * adds nothing to its schema.
 */
#include "battle/battle_views.h"

#include "engine/content/schema.h"

namespace quarn {

void CombatTextView::Describe(Schema<CombatTextView>&) {}

void CharacterStatsView::Describe(Schema<CharacterStatsView>& schema) {
    schema.Base<UIBase>();
    schema.Field("character", &CharacterStatsView::character);
}

void PlayerCardView::Describe(Schema<PlayerCardView>& schema) {
    schema.Base<UIDataItem<Player>>();
}

}  // namespace quarn

/*
 * Creates the body and floor effects of a pair in the matching containers of a combatant and hands
 * back references to them.
 */
#include "battle/definitions/character_effect_data.h"

#include "battle/combatants/base_character_entity.h"
#include "battle/field/game_effect.h"
#include "engine/content/schema.h"

namespace quarn {

void CharacterEffectData::Describe(Schema<CharacterEffectData>& schema) {
    schema.Field("bodyEffect", &CharacterEffectData::bodyEffect);
    schema.Field("floorEffect", &CharacterEffectData::floorEffect);
}

std::vector<Ref<GameEffect>> CharacterEffectData::InstantiatesTo(const BaseCharacterEntity& character) const {
    // Holds none, one or two effects, the body's first. An unset one leaves no gap, so the first
    // entry may be the floor's.
    std::vector<Ref<GameEffect>> effects;
    if (bodyEffect)
        effects.push_back(&GameEffect::InstantiateTo(bodyEffect, character.bodyEffectContainer.Get(), true));
    if (floorEffect)
        effects.push_back(&GameEffect::InstantiateTo(floorEffect, character.floorEffectContainer.Get(), true));
    return effects;
}

}  // namespace quarn

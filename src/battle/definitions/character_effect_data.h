// The pair of effects that a buff, a cast or a hit shows on a combatant.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace quarn {

class BaseCharacterEntity;
class GameEffect;

struct CharacterEffectData {
    Template<GameEffect> bodyEffect;
    Template<GameEffect> floorEffect;

    static void Describe(Schema<CharacterEffectData>& schema);

    CharacterEffectData Clone() const { return *this; }
    std::vector<Ref<GameEffect>> InstantiatesTo(const BaseCharacterEntity& character) const;
};

}  // namespace quarn

#include "battle/combatants/base_character_buff.h"

#include "battle/combatants/base_character_entity.h"
#include "battle/field/game_effect.h"

namespace quarn {

BaseCharacterBuff::BaseCharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity& giver,
                                     BaseCharacterEntity& receiver)
    : id(skill.Id() + "_" + std::to_string(buffIndex)),
      level(level),
      buff(*skill.GetBuffs().at(buffIndex)),
      giver(&giver),
      receiver(&receiver),
      effects(buff.buffEffects.InstantiatesTo(receiver)) {}

void BaseCharacterBuff::BuffRemove() {
    GameEffect::DestroyAll(effects);
}

}  // namespace quarn

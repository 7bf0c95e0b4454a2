/*
 * Ties one buff of a skill to its giver and receiver, and owns the effects shown from construction
 * until BuffRemove.
 */
#include "battle/combatants/base_character_buff.h"

#include "battle/base_game_play_manager.h"
#include "battle/combatants/base_character_entity.h"
#include "battle/field/game_effect.h"

namespace quarn {

// Buff() reads buffs and buffIndex, so effects must stay declared after both. An index outside the
// skill's buffs throws here.
BaseCharacterBuff::BaseCharacterBuff(int level, const BaseSkill& skill, int buffIndex, BaseCharacterEntity& giver,
                                     BaseCharacterEntity& receiver)
    : id(skill.Id() + "_" + std::to_string(buffIndex)),
      level(level),
      skill(skill),
      buffs(skill.GetBuffs()),
      buffIndex(buffIndex),
      giver(&giver),
      receiver(&receiver),
      effects(Buff().buffEffects.InstantiatesTo(receiver)) {}

Ref<BaseGamePlayManager> BaseCharacterBuff::Manager() {
    return BaseGamePlayManager::Singleton();
}

void BaseCharacterBuff::BuffRemove() {
    GameEffect::DestroyAll(effects);
}

}  // namespace quarn

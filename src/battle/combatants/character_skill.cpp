/*
 * Counts a skill's turns up from its last use to its cooldown; starting with the count already
 * full is what makes a new skill ready.
 */
#include "battle/combatants/character_skill.h"

#include "battle/definitions/skill.h"

namespace quarn {

CharacterSkill::CharacterSkill(int level, const BaseSkill& skill)
    : BaseCharacterSkill(level, skill), turnsCount(CoolDownTurns()) {}

const Skill& CharacterSkill::CastedSkill() const {
    return dynamic_cast<const quarn::Skill&>(Skill());
}

int CharacterSkill::CoolDownTurns() const {
    return CastedSkill().GetCoolDownTurns(Level());
}

void CharacterSkill::IncreaseTurnsCount() {
    if (!IsReady())
        ++turnsCount;
}

float CharacterSkill::GetCoolDownDurationRate() const {
    // Being ready also covers a cooldown of 0, which would otherwise divide by zero.
    return IsReady() ? 1 : static_cast<float>(turnsCount) / CoolDownTurns();
}

}  // namespace quarn

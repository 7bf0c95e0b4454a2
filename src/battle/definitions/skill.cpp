/*
 * Ties the data of skills, their attacks and their buffs to named content fields, and works out
 * the values that depend on a skill's level. Each such value is a base plus the growth per level
 * times the level, so level 0 gives the bare base. Turn counts are cut to whole turns, while
 * damage figures stay fractional.
 */
#include "battle/definitions/skill.h"

#include "engine/content/schema.h"

namespace quarn {

void SkillBuff::Describe(Schema<SkillBuff>& schema) {
    schema.Base<BaseSkillBuff>();
    schema.Field("buffScope", &SkillBuff::buffScope);
    schema.Field("applyTurns", &SkillBuff::applyTurns).AtLeast(0);
    schema.Field("applyTurnsIncreaseEachLevel", &SkillBuff::applyTurnsIncreaseEachLevel);
}

int SkillBuff::GetApplyTurns(int level) const {
    // The cast drops the fraction of the growth alone: with applyTurns 2 and a growth of 0.5,
    // level 3 gives 2 + 1 = 3 turns and level 4 gives 2 + 2 = 4.
    return applyTurns + static_cast<int>(applyTurnsIncreaseEachLevel * level);
}

void SkillAttackDamage::Describe(Schema<SkillAttackDamage>& schema) {
    schema.Field("fixDamage", &SkillAttackDamage::fixDamage);
    schema.Field("fixDamageIncreaseEachLevel", &SkillAttackDamage::fixDamageIncreaseEachLevel);
    schema.Field("pAtkDamageRate", &SkillAttackDamage::pAtkDamageRate);
    schema.Field("pAtkDamageRateIncreaseEachLevel", &SkillAttackDamage::pAtkDamageRateIncreaseEachLevel);
    schema.Field("mAtkDamageRate", &SkillAttackDamage::mAtkDamageRate);
    schema.Field("mAtkDamageRateIncreaseEachLevel", &SkillAttackDamage::mAtkDamageRateIncreaseEachLevel);
    schema.Field("hitCount", &SkillAttackDamage::hitCount);
}

float SkillAttackDamage::GetFixDamage(int level) const {
    return fixDamage + fixDamageIncreaseEachLevel * level;
}

float SkillAttackDamage::GetPAtkDamageRate(int level) const {
    return pAtkDamageRate + pAtkDamageRateIncreaseEachLevel * level;
}

float SkillAttackDamage::GetMAtkDamageRate(int level) const {
    return mAtkDamageRate + mAtkDamageRateIncreaseEachLevel * level;
}

void SkillAttack::Describe(Schema<SkillAttack>& schema) {
    schema.Field("attackScope", &SkillAttack::attackScope);
    schema.Field("attackAnimation", &SkillAttack::attackAnimation);
    schema.Field("attackDamage", &SkillAttack::attackDamage);
}

void Skill::Describe(Schema<Skill>& schema) {
    schema.Base<BaseSkill>();
    schema.Field("usageScope", &Skill::usageScope);
    schema.Field("coolDownTurns", &Skill::coolDownTurns).AtLeast(0);
    schema.Field("coolDownIncreaseEachLevel", &Skill::coolDownIncreaseEachLevel);
    schema.Field("attacks", &Skill::attacks);
    schema.Field("buffs", &Skill::buffs);
}

// The pointers lead into this skill's own vector, so they hold only while the skill lives and its
// buffs are not added to or removed.
std::vector<const BaseSkillBuff*> Skill::GetBuffs() const {
    std::vector<const BaseSkillBuff*> all;
    for (const SkillBuff& buff : buffs)
        all.push_back(&buff);
    return all;
}

int Skill::GetCoolDownTurns(int level) const {
    // The cut goes toward zero, also for a growth that shortens the wait: 5 turns with a growth of
    // -0.4 stay 5 at level 2 (-0.8 becomes 0) and are 4 at level 3 (-1.2 becomes -1).
    return coolDownTurns + static_cast<int>(coolDownIncreaseEachLevel * level);
}

}  // namespace quarn

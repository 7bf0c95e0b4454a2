/*
 * Registers the fields of skills and buffs with the content schema and works out a buff's values
 * for a level. Each growing value is its base plus the increase times the level, so level 1
 * already has one increase in it.
 */
#include "battle/definitions/base_skill.h"

#include "engine/content/schema.h"
#include "engine/platform/platform.h"

namespace quarn {

void BaseSkillBuff::Describe(Schema<BaseSkillBuff>& schema) {
    schema.Field("icon", &BaseSkillBuff::icon);
    schema.Field("type", &BaseSkillBuff::type);
    schema.Field("buffEffects", &BaseSkillBuff::buffEffects);
    schema.Field("applyChance", &BaseSkillBuff::applyChance);
    schema.Field("applyChanceIncreaseEachLevel", &BaseSkillBuff::applyChanceIncreaseEachLevel);
    schema.Field("attributes", &BaseSkillBuff::attributes);
    schema.Field("attributesIncreaseEachLevel", &BaseSkillBuff::attributesIncreaseEachLevel);
    // The heal rates have no lower bound, because a negative one is how a poison is written.
    schema.Field("hpHealRate", &BaseSkillBuff::hpHealRate);
    schema.Field("pAtkHealRate", &BaseSkillBuff::pAtkHealRate);
    schema.Field("pAtkHealRateIncreaseEachLevel", &BaseSkillBuff::pAtkHealRateIncreaseEachLevel);
    schema.Field("mAtkHealRate", &BaseSkillBuff::mAtkHealRate);
    schema.Field("mAtkHealRateIncreaseEachLevel", &BaseSkillBuff::mAtkHealRateIncreaseEachLevel);
    schema.Field("clearBuffs", &BaseSkillBuff::clearBuffs).AtLeast(0);
    schema.Field("clearNerfs", &BaseSkillBuff::clearNerfs).AtLeast(0);
    schema.Field("isStun", &BaseSkillBuff::isStun);
}

float BaseSkillBuff::GetApplyChance(int level) const {
    // A chance of 0.5 with an increase of 0.1 gives 0.8 at level 3. The sum is not capped.
    return applyChance + applyChanceIncreaseEachLevel * level;
}

bool BaseSkillBuff::RandomToApply(int level) const {
    // Every call draws anew, so ask once per application and keep the answer.
    return Platform::Current().random.Value() <= GetApplyChance(level);
}

CalculationAttributes BaseSkillBuff::GetAttributes(int level) const {
    return attributes + attributesIncreaseEachLevel * static_cast<float>(level);
}

float BaseSkillBuff::GetPAtkHealRate(int level) const {
    // Poison grows the same way: -0.2 with -0.1 for each level is -0.5 at level 3.
    return pAtkHealRate + pAtkHealRateIncreaseEachLevel * level;
}

float BaseSkillBuff::GetMAtkHealRate(int level) const {
    return mAtkHealRate + mAtkHealRateIncreaseEachLevel * level;
}

void BaseSkill::Describe(Schema<BaseSkill>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("icon", &BaseSkill::icon);
    schema.Field("castAnimation", &BaseSkill::castAnimation);
}

}  // namespace quarn

// What a skill and its buffs are in any style of battle. A value's `IncreaseEachLevel` counts from level 1 on.
#pragma once

#include <vector>

#include "battle/definitions/character_effect_data.h"
#include "core/definitions/base_game_data.h"
#include "core/stats/calculation_attributes.h"

namespace quarn {

class BaseSkillCastAnimationData;

/// Only a nerf can be resisted.
enum class BuffType { Buff, Nerf };

constexpr const char* EnumNames(BuffType) {
    return "Buff Nerf";
}

struct BaseSkillBuff {
    Sprite icon;
    BuffType type = BuffType::Buff;
    /// Shown on the receiver for as long as it holds the buff.
    CharacterEffectData buffEffects;
    float applyChance = 0;
    float applyChanceIncreaseEachLevel = 0;
    CalculationAttributes attributes;
    CalculationAttributes attributesIncreaseEachLevel;
    // The shares of the giver's own stats that each tick heals. Negative ones poison.
    float hpHealRate = 0;
    float pAtkHealRate = 0;
    float pAtkHealRateIncreaseEachLevel = 0;
    float mAtkHealRate = 0;
    float mAtkHealRateIncreaseEachLevel = 0;
    // How many of each kind the receiver loses, the oldest first.
    int clearBuffs = 0;
    int clearNerfs = 0;
    /// Has no effect in battle.
    bool isStun = false;

    virtual ~BaseSkillBuff() = default;

    static void Describe(Schema<BaseSkillBuff>& schema);

    float GetApplyChance(int level) const;
    bool RandomToApply(int level) const;
    CalculationAttributes GetAttributes(int level) const;
    float GetHpHealRate(int) const { return hpHealRate; }
    float GetPAtkHealRate(int level) const;
    float GetMAtkHealRate(int level) const;
};

class BaseSkill : public BaseGameData {
public:
    Sprite icon;
    const BaseSkillCastAnimationData* castAnimation = nullptr;

    static void Describe(Schema<BaseSkill>& schema);

    virtual std::vector<const BaseSkillBuff*> GetBuffs() const = 0;
};

}  // namespace quarn

// A skill of the turn-based battle: the caster casts, gives its buffs, then makes its attacks.
#pragma once

#include <vector>

#include "battle/definitions/base_skill.h"

namespace quarn {

class BaseAttackAnimationData;

/// Whom the player may select as the target.
enum class SkillUsageScope { Self, Ally, Enemy, All };

enum class AttackScope {
    SelectedTarget,
    SelectedAndOneRandomTargets,
    SelectedAndTwoRandomTargets,
    SelectedAndThreeRandomTargets,
    OneRandomEnemy,
    TwoRandomEnemies,
    ThreeRandomEnemies,
    FourRandomEnemies,
    AllEnemies,
};

enum class BuffScope {
    Self,
    SelectedTarget,
    SelectedAndOneRandomTargets,
    SelectedAndTwoRandomTargets,
    SelectedAndThreeRandomTargets,
    OneRandomAlly,
    TwoRandomAllies,
    ThreeRandomAllies,
    FourRandomAllies,
    AllAllies,
    OneRandomEnemy,
    TwoRandomEnemies,
    ThreeRandomEnemies,
    FourRandomEnemies,
    AllEnemies,
    All,
};

constexpr const char* EnumNames(SkillUsageScope) {
    return "Self Ally Enemy All";
}

constexpr const char* EnumNames(AttackScope) {
    return "SelectedTarget SelectedAndOneRandomTargets SelectedAndTwoRandomTargets SelectedAndThreeRandomTargets "
           "OneRandomEnemy TwoRandomEnemies ThreeRandomEnemies FourRandomEnemies AllEnemies";
}

constexpr const char* EnumNames(BuffScope) {
    return "Self SelectedTarget SelectedAndOneRandomTargets SelectedAndTwoRandomTargets SelectedAndThreeRandomTargets "
           "OneRandomAlly TwoRandomAllies ThreeRandomAllies FourRandomAllies AllAllies "
           "OneRandomEnemy TwoRandomEnemies ThreeRandomEnemies FourRandomEnemies AllEnemies All";
}

struct SkillBuff : BaseSkillBuff {
    BuffScope buffScope = BuffScope::Self;
    /// In the receiver's turns. With none the buff ticks once and is not kept.
    int applyTurns = 1;
    float applyTurnsIncreaseEachLevel = 0;

    static void Describe(Schema<SkillBuff>& schema);

    int GetApplyTurns(int level) const;
};

struct SkillAttackDamage {
    float fixDamage = 0;
    float fixDamageIncreaseEachLevel = 0;
    float pAtkDamageRate = 0;
    float pAtkDamageRateIncreaseEachLevel = 0;
    float mAtkDamageRate = 0;
    float mAtkDamageRateIncreaseEachLevel = 0;
    /// Handed to the damage rule; the standard rule does not use it.
    int hitCount = 0;

    static void Describe(Schema<SkillAttackDamage>& schema);

    float GetFixDamage(int level) const;
    float GetPAtkDamageRate(int level) const;
    float GetMAtkDamageRate(int level) const;
};

struct SkillAttack {
    AttackScope attackScope = AttackScope::SelectedTarget;
    const BaseAttackAnimationData* attackAnimation = nullptr;
    SkillAttackDamage attackDamage;

    static void Describe(Schema<SkillAttack>& schema);
};

class Skill : public BaseSkill {
public:
    SkillUsageScope usageScope = SkillUsageScope::Self;
    /// In the owner's turns: with 1 the skill can be used every turn.
    int coolDownTurns = 0;
    float coolDownIncreaseEachLevel = 0;
    std::vector<SkillAttack> attacks;
    std::vector<SkillBuff> buffs;

    static void Describe(Schema<Skill>& schema);

    std::vector<const BaseSkillBuff*> GetBuffs() const override;
    int GetCoolDownTurns(int level) const;
};

}  // namespace quarn

// What a combatant plays for an attack or a cast, how long it takes and when the hit lands.
#pragma once

#include "battle/definitions/character_effect_data.h"
#include "engine/content/definition.h"

namespace quarn {

class Clip;
class BaseDamage;

enum class AnimationDataType { ChangeAnimationByState, ChangeAnimationByClip };

constexpr const char* EnumNames(AnimationDataType) {
    return "ChangeAnimationByState ChangeAnimationByClip";
}

class AnimationData : public Definition {
public:
    AnimationDataType type = AnimationDataType::ChangeAnimationByState;
    // By state: the value of the animator's "ActionState", and the seconds for which it is held.
    int animationActionState = 0;
    float animationDuration = 0;
    // By clip: what goes into the animator's action slot.
    const Clip* animationClip = nullptr;

    static void Describe(Schema<AnimationData>& schema);

    float AnimationDuration() const;
};

class BaseAttackAnimationData : public AnimationData {
public:
    /// The moment of the hit in seconds. The battle goes by the rate; see `SetHitDurationRate`.
    float hitDuration = 0;
    /// The moment of the hit as a share of the animation.
    float hitDurationRate = 0;
    /// Carries the hit to its target; none for a direct hit.
    Template<BaseDamage> damage;

    static void Describe(Schema<BaseAttackAnimationData>& schema);

    /// For tools: works the rate out from `hitDuration`.
    void SetHitDurationRate();
};

class AttackAnimationData : public BaseAttackAnimationData {
public:
    /// The attacker stays where it is.
    bool isRangeAttack = false;

    static void Describe(Schema<AttackAnimationData>& schema);
};

class BaseSkillCastAnimationData : public AnimationData {
public:
    CharacterEffectData castEffects;

    static void Describe(Schema<BaseSkillCastAnimationData>& schema);
};

class SkillCastAnimationData : public BaseSkillCastAnimationData {
public:
    bool castAtMapCenter = false;

    static void Describe(Schema<SkillCastAnimationData>& schema);
};

// An action may have no animation. It then takes no time, and is a direct hit at close quarters.
int GetAnimationActionState(const AnimationData* animation);
float GetAnimationDuration(const AnimationData* animation);
const Clip* GetAnimationClip(const AnimationData* animation);
float GetHitDuration(const BaseAttackAnimationData* animation);
Template<BaseDamage> GetDamage(const BaseAttackAnimationData* animation);
bool GetIsRangeAttack(const AttackAnimationData* animation);
CharacterEffectData GetCastEffects(const BaseSkillCastAnimationData* animation);
bool GetCastAtMapCenter(const SkillCastAnimationData* animation);

}  // namespace quarn

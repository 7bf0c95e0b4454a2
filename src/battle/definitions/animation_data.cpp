/*
 * Describes the animation settings to the content schema and answers what a battle asks of them:
 * state or clip, length, and moment of the hit. The free functions at the end accept null and
 * answer with a zero, an empty value or false, so callers need no check of their own.
 */
#include "battle/definitions/animation_data.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/content/schema.h"

namespace quarn {

void AnimationData::Describe(Schema<AnimationData>& schema) {
    schema.Field("type", &AnimationData::type);
    schema.Field("animationActionState", &AnimationData::animationActionState);
    schema.Field("animationDuration", &AnimationData::animationDuration).AtLeast(0);
    schema.Field("animationClip", &AnimationData::animationClip);
}

float AnimationData::AnimationDuration() const {
    // The source of the length follows the type: the set seconds by state, the clip's own length
    // by clip, or 0 when no clip is given.
    if (type == AnimationDataType::ChangeAnimationByState)
        return animationDuration;
    return animationClip ? animationClip->length : 0;
}

void BaseAttackAnimationData::Describe(Schema<BaseAttackAnimationData>& schema) {
    schema.Base<AnimationData>();
    schema.Field("hitDuration", &BaseAttackAnimationData::hitDuration).AtLeast(0);
    schema.Field("hitDurationRate", &BaseAttackAnimationData::hitDurationRate).Range(0, 1);
    schema.Field("damage", &BaseAttackAnimationData::damage);
}

void BaseAttackAnimationData::SetHitDurationRate() {
    // A hit at 0.5 s in an animation of 2 s gives a rate of 0.25. If either time is 0 the present
    // rate stays, which also avoids a division by zero.
    if (hitDuration > 0 && AnimationDuration() > 0)
        hitDurationRate = hitDuration / AnimationDuration();
    // A hit set later than the end, say 3 s of 2 s, comes to 1.5 and is cut to 1, the end of the
    // animation.
    hitDurationRate = std::min(hitDurationRate, 1.0f);
}

void AttackAnimationData::Describe(Schema<AttackAnimationData>& schema) {
    schema.Base<BaseAttackAnimationData>();
    schema.Field("isRangeAttack", &AttackAnimationData::isRangeAttack);
}

void BaseSkillCastAnimationData::Describe(Schema<BaseSkillCastAnimationData>& schema) {
    schema.Base<AnimationData>();
    schema.Field("castEffects", &BaseSkillCastAnimationData::castEffects);
}

void SkillCastAnimationData::Describe(Schema<SkillCastAnimationData>& schema) {
    schema.Base<BaseSkillCastAnimationData>();
    schema.Field("castAtMapCenter", &SkillCastAnimationData::castAtMapCenter);
}

int GetAnimationActionState(const AnimationData* animation) {
    return animation ? animation->animationActionState : 0;
}

float GetAnimationDuration(const AnimationData* animation) {
    return animation ? animation->AnimationDuration() : 0;
}

const Clip* GetAnimationClip(const AnimationData* animation) {
    return animation ? animation->animationClip : nullptr;
}

float GetHitDuration(const BaseAttackAnimationData* animation) {
    // Goes by the rate and not by the hitDuration field: 0.25 of 2 s is 0.5 s. Editing hitDuration
    // alone therefore changes nothing here until SetHitDurationRate has run.
    return animation ? animation->hitDurationRate * animation->AnimationDuration() : 0;
}

Template<BaseDamage> GetDamage(const BaseAttackAnimationData* animation) {
    return animation ? animation->damage : Template<BaseDamage>{};
}

bool GetIsRangeAttack(const AttackAnimationData* animation) {
    return animation && animation->isRangeAttack;
}

CharacterEffectData GetCastEffects(const BaseSkillCastAnimationData* animation) {
    return animation ? animation->castEffects.Clone() : CharacterEffectData{};
}

bool GetCastAtMapCenter(const SkillCastAnimationData* animation) {
    return animation && animation->castAtMapCenter;
}

}  // namespace quarn

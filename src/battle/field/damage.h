// Carries one hit from an attacker to its target, as a missile or in no time, and shows the hit's effects.
#pragma once

#include "battle/combatants/hit.h"
#include "battle/definitions/character_effect_data.h"

namespace quarn {

class CharacterEntity;
class TargetingRigidbody;

/// Both fly from where the damage object was made.
enum class SpawnMode { SpawnAtAttacker, SpawnAtTarget };
enum class HitSpawnMode { HitAtBody, HitAtFloor };

constexpr const char* EnumNames(SpawnMode) {
    return "SpawnAtAttacker SpawnAtTarget";
}

constexpr const char* EnumNames(HitSpawnMode) {
    return "HitAtBody HitAtFloor";
}

class BaseDamage : public Component {
public:
    static void Describe(Schema<BaseDamage>&) {}

    virtual void Setup(BaseCharacterEntity* attacker, BaseCharacterEntity* target, const Hit& hit) = 0;
};

class Damage : public BaseDamage {
public:
    CharacterEffectData hitEffects;
    /// With 0 there is no flight: the hit lands at the next physics step.
    float missileSpeed = 0;
    SpawnMode spawnMode = SpawnMode::SpawnAtAttacker;
    HitSpawnMode hitSpawnMode = HitSpawnMode::HitAtBody;
    /// A flight ends this far above the hit point.
    float spawnOffsetY = 0;

    static void Describe(Schema<Damage>& schema);

    /// Without an attacker or a target the object removes itself.
    void Setup(BaseCharacterEntity* from, BaseCharacterEntity* to, const Hit& factors) override;
    void OnPhysicsStep() override;

private:
    Ref<CharacterEntity> attacker;
    Ref<CharacterEntity> target;
    Ref<TargetingRigidbody> mover;
    Hit hit;
    bool isUnderWay = false;
};

}  // namespace quarn

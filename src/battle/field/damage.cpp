/*
 * Brings one hit to its target in two stages. Setup takes both sides and the hit, then starts a
 * flight or puts the object right on the hit point; OnPhysicsStep lands the hit as soon as no
 * flight is going on. In between, the object is listed in the attacker's damages.
 */
#include "battle/field/damage.h"

#include "battle/combatants/character_entity.h"
#include "battle/field/targeting_rigidbody.h"
#include "engine/content/schema.h"

namespace quarn {

void Damage::Describe(Schema<Damage>& schema) {
    schema.Base<BaseDamage>();
    schema.Field("hitEffects", &Damage::hitEffects);
    schema.Field("missileSpeed", &Damage::missileSpeed).AtLeast(0);
    schema.Field("spawnMode", &Damage::spawnMode);
    schema.Field("hitSpawnMode", &Damage::hitSpawnMode);
    schema.Field("spawnOffsetY", &Damage::spawnOffsetY);
    schema.Check([](const Damage& damage) -> std::string {
        const bool canFly = damage.Self().Get<TargetingRigidbody>() != nullptr;
        // A speed of 0 needs no mover, because Setup reaches for one only when there is a flight.
        return canFly || damage.missileSpeed == 0 ? "" : "a missile needs a TargetingRigidbody on its object";
    });
}

void Damage::Setup(BaseCharacterEntity* from, BaseCharacterEntity* to, const Hit& factors) {
    attacker = dynamic_cast<CharacterEntity*>(from);
    target = dynamic_cast<CharacterEntity*>(to);
    if (!attacker || !target) {
        Self().Destroy();
        return;
    }

    hit = factors;
    const bool atBody = hitSpawnMode == HitSpawnMode::HitAtBody;
    const Vec3 hitPoint = (atBody ? target->bodyEffectContainer : target->floorEffectContainer)->Position();
    if (missileSpeed != 0) {
        mover = Self().Get<TargetingRigidbody>();
        mover->StartMove(hitPoint + Vec3(0, spawnOffsetY, 0), missileSpeed);
    } else {
        Self().SetPosition(hitPoint);
    }
    attacker->damages.push_back(this);
    isUnderWay = true;
}

void Damage::OnPhysicsStep() {
    if (!isUnderWay || (mover && mover->IsMoving()))
        return;

    // Cleared first, so that a further step on this object cannot land the hit twice.
    isUnderWay = false;
    Self().Destroy();
    if (!attacker)
        return;
    // Done before the target is looked at, so the attacker's list loses this entry even when the
    // target is gone.
    std::erase(attacker->damages, Ref<Damage>(this));
    if (target) {
        hitEffects.InstantiatesTo(*target);
        attacker->Attack(target.Get(), hit);
    }
}

}  // namespace quarn

/*
 * Works out the damage of a blow and rolls for critical hit, block and miss. The rolls only
 * decide; GetCritDamage and GetBlockDamage then scale a damage that the caller passes in, so
 * GetDamage contains neither.
 */
#include "battle/definitions/base_gameplay_rule.h"

#include <algorithm>
#include <cmath>

#include "core/definitions/elemental.h"
#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"
#include "engine/platform/platform.h"

namespace quarn {
namespace {

float Roll() {
    return Platform::Current().random.Value();
}

float PastDefence(float attack, float defence, float ignoredShare, float rate) {
    // With attack 100, defence 40 and an ignored share of 0.25, 30 of the defence counts and 70 is
    // left, times the rate. The floor at 0 keeps a strong defence of one kind from eating into the
    // other kind's damage.
    return std::max((attack - (defence - defence * ignoredShare)) * rate, 0.0f);
}

}  // namespace

float BaseGameplayRule::GetDamage(const Elemental* attackerElemental, const Elemental* defenderElemental,
                                  const CalculationAttributes& attacker, const CalculationAttributes& defender,
                                  const Hit& hit) const {
    float total = PastDefence(attacker.pAtk, defender.pDef, attacker.pDefRemovePerRate, hit.pAtkRate) +
                  PastDefence(attacker.mAtk, defender.mDef, attacker.mDefRemovePerRate, hit.mAtkRate);
    if (attackerElemental)
        total *= attackerElemental->EffectivenessAgainst(defenderElemental);

    // The variation is a share on top of the total, not a factor for it: 100 with 0.125 gives
    // 12.5, rounded up to 13, and with a fixDamage of 10 the result is 123. The integer sum
    // saturates instead of overflowing.
    const float variation = Platform::Current().random.Range(Database().minAtkVaryRate, Database().maxAtkVaryRate);
    return total + static_cast<float>(SaturatingAdd(TruncateToInt(std::ceil(total * variation)), hit.fixDamage));
}

bool BaseGameplayRule::IsCrit(const CalculationAttributes& attacker, const CalculationAttributes&) const {
    return Roll() <= attacker.critChance;
}

float BaseGameplayRule::GetCritDamage(const CalculationAttributes& attacker, const CalculationAttributes&,
                                      float damage) const {
    return attacker.critDamageRate * damage;
}

bool BaseGameplayRule::IsBlock(const CalculationAttributes&, const CalculationAttributes& defender) const {
    return Roll() <= defender.blockChance;
}

float BaseGameplayRule::GetBlockDamage(const CalculationAttributes&, const CalculationAttributes& defender,
                                       float damage) const {
    // The rate is a divisor: 2 turns 50 into 25. At 0 or below the damage stays whole.
    return defender.blockDamageRate > 0 ? damage / defender.blockDamageRate : damage;
}

bool BaseGameplayRule::IsHit(const CalculationAttributes& attacker, const CalculationAttributes& defender) const {
    // With acc 80 against eva 100 the ratio is 0.8, and a roll above it misses. If either stat is
    // not positive, the ratio is 1.
    const float ratio = attacker.acc > 0 && defender.eva > 0 ? attacker.acc / defender.eva : 1;
    return Roll() > ratio;
}

}  // namespace quarn

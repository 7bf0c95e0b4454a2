// The combat formulas. They round in single precision and draw from the platform's shared random source.
#pragma once

#include "battle/combatants/hit.h"
#include "core/stats/calculation_attributes.h"
#include "engine/content/definition.h"

namespace quarn {

class Elemental;

class BaseGameplayRule : public Definition {
public:
    static void Describe(Schema<BaseGameplayRule>&) {}

    /// Before a critical hit and a block. Either element may be none.
    virtual float GetDamage(const Elemental* attackerElemental, const Elemental* defenderElemental,
                            const CalculationAttributes& attacker, const CalculationAttributes& defender,
                            const Hit& hit) const;
    virtual bool IsCrit(const CalculationAttributes& attacker, const CalculationAttributes& defender) const;
    virtual float GetCritDamage(const CalculationAttributes& attacker, const CalculationAttributes& defender,
                                float damage) const;
    virtual bool IsBlock(const CalculationAttributes& attacker, const CalculationAttributes& defender) const;
    virtual float GetBlockDamage(const CalculationAttributes& attacker, const CalculationAttributes& defender,
                                 float damage) const;
    /// Mind the name: true means that the attack misses.
    virtual bool IsHit(const CalculationAttributes& attacker, const CalculationAttributes& defender) const;
};

}  // namespace quarn

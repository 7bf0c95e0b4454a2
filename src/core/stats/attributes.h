// The stats of a character or a piece of equipment over all its levels.
#pragma once

#include "core/stats/attribute.h"
#include "core/stats/calculation_attributes.h"

namespace quarn {

struct Attributes {
    Int32Attribute hp, pAtk, pDef, mAtk, mDef, spd, eva, acc;
    SingleAttribute critChance, critDamageRate, blockChance, blockDamageRate, resistanceChance;
    SingleAttribute pDefRemovePerRate, mDefRemovePerRate;

    CalculationAttributes CreateCalculationAttributes(int currentLevel, int maxLevel) const;
    /// Each maximum becomes the value that its curve has at `newMaxLevel`.
    Attributes CreateOverrideMaxLevelAttributes(int defaultMaxLevel, int newMaxLevel) const;
    Attributes Clone() const { return *this; }
    Attributes operator*(float multiplier) const;

    static void Describe(Schema<Attributes>& schema);
};

}  // namespace quarn

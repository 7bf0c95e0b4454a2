// A flat block of all 23 stats: the unit in which levels, equipment and buffs are added up.
#pragma once

#include <array>
#include <string>

namespace quarn {

template <class T>
class Schema;

struct CalculationAttributes {
    float hp = 0, pAtk = 0, pDef = 0, mAtk = 0, mDef = 0, spd = 0, eva = 0, acc = 0;
    /// Fractions of the flat stats; the battle applies them.
    float hpRate = 0, pAtkRate = 0, pDefRate = 0, mAtkRate = 0, mDefRate = 0, spdRate = 0, evaRate = 0, accRate = 0;
    float critChance = 0, critDamageRate = 0, blockChance = 0, blockDamageRate = 0, resistanceChance = 0;
    float pDefRemovePerRate = 0, mDefRemovePerRate = 0;

    CalculationAttributes Clone() const { return *this; }
    CalculationAttributes& operator+=(const CalculationAttributes& other);
    CalculationAttributes operator+(const CalculationAttributes& other) const;
    CalculationAttributes operator-(const CalculationAttributes& other) const;
    /// Rounds the eight flat stats up.
    CalculationAttributes operator*(float multiplier) const;
    bool operator==(const CalculationAttributes&) const = default;

    /// A line for each stat that is not 0 here or in the bonus.
    std::string GetDescription(const CalculationAttributes& bonusAttributes) const;

    static void Describe(Schema<CalculationAttributes>& schema);
};

struct StatInfo {
    const char* name;
    const char* titleKey;
    float CalculationAttributes::*member;
    /// False for the flat stats.
    bool asPercent;
};

/// The table starts with the flat stats, and their rates follow in the same order.
constexpr int flatStatCount = 8;
constexpr int statCount = 23;

extern const std::array<StatInfo, statCount> statTable;

}  // namespace quarn

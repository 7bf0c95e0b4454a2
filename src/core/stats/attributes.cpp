/*
 * Evaluates, extends, scales and describes a set of stat curves by walking one list, ForEachCurve,
 * with a different visitor for each task. The visitors are generic lambdas because some curves
 * hold integers and others floats. A curve that is missing from the list would stay 0 in the flat
 * block and in products, and content could not set it.
 */
#include "core/stats/attributes.h"

#include "engine/content/schema.h"

namespace quarn {

namespace {

/// Calls `visit` with each stat's name, its curve and its place in a flat block.
template <class Visit>
void ForEachCurve(Visit visit) {
    using Flat = CalculationAttributes;
    visit("hp", &Attributes::hp, &Flat::hp);
    visit("pAtk", &Attributes::pAtk, &Flat::pAtk);
    visit("pDef", &Attributes::pDef, &Flat::pDef);
    visit("mAtk", &Attributes::mAtk, &Flat::mAtk);
    visit("mDef", &Attributes::mDef, &Flat::mDef);
    visit("spd", &Attributes::spd, &Flat::spd);
    visit("eva", &Attributes::eva, &Flat::eva);
    visit("acc", &Attributes::acc, &Flat::acc);
    visit("critChance", &Attributes::critChance, &Flat::critChance);
    visit("critDamageRate", &Attributes::critDamageRate, &Flat::critDamageRate);
    visit("blockChance", &Attributes::blockChance, &Flat::blockChance);
    visit("blockDamageRate", &Attributes::blockDamageRate, &Flat::blockDamageRate);
    visit("resistanceChance", &Attributes::resistanceChance, &Flat::resistanceChance);
    visit("pDefRemovePerRate", &Attributes::pDefRemovePerRate, &Flat::pDefRemovePerRate);
    visit("mDefRemovePerRate", &Attributes::mDefRemovePerRate, &Flat::mDefRemovePerRate);
}

}  // namespace

CalculationAttributes Attributes::CreateCalculationAttributes(int currentLevel, int maxLevel) const {
    CalculationAttributes block;
    ForEachCurve([&](const char*, auto curve, auto stat) {
        // Integer curves are already rounded to whole numbers by Calculate before they become
        // floats. The eight rate stats of the block have no curve and stay 0.
        block.*stat = static_cast<float>((this->*curve).Calculate(currentLevel, maxLevel));
    });
    return block;
}

Attributes Attributes::CreateOverrideMaxLevelAttributes(int defaultMaxLevel, int newMaxLevel) const {
    Attributes copy = Clone();
    // The new level is read on the old scale, past its end if need be: 100 to 200 over 11 levels
    // with growth 1 gives 100 + 100 * 20 / 10 = 300 at level 21. Minimum and growth stay as
    // copied, so apart from rounding the levels in between keep their values: level 11 of 21 is
    // still 200.
    ForEachCurve([&](const char*, auto curve, auto) {
        (copy.*curve).maxValue = (this->*curve).Calculate(newMaxLevel, defaultMaxLevel);
    });
    return copy;
}

Attributes Attributes::operator*(float multiplier) const {
    Attributes product;
    ForEachCurve([&](const char*, auto curve, auto) { product.*curve = this->*curve * multiplier; });
    return product;
}

void Attributes::Describe(Schema<Attributes>& schema) {
    ForEachCurve([&](const char* name, auto curve, auto) { schema.Field(name, curve); });
}

}  // namespace quarn

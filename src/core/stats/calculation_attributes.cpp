/*
 * Does arithmetic on flat stat blocks, and lists them for display and for content, by looping over
 * statTable and reaching each stat through its member pointer. The table is thus the single place
 * that ties a stat to its content name, its title and its number style. A stat that is left out of
 * it would be skipped by sums, products, descriptions and the schema, though the defaulted
 * comparison would still see it.
 */
#include "core/stats/calculation_attributes.h"

#include <cmath>

#include "core/text/language_manager.h"
#include "engine/content/schema.h"

namespace quarn {

// Row order is also the order of the lines in GetDescription. Keep statCount equal to the number
// of rows: too many rows do not compile, while too few leave entries with a null member pointer
// that the loops would follow.
const std::array<StatInfo, statCount> statTable{{
    {"hp", GameText::TITLE_ATTRIBUTE_HP, &CalculationAttributes::hp, false},
    {"pAtk", GameText::TITLE_ATTRIBUTE_PATK, &CalculationAttributes::pAtk, false},
    {"pDef", GameText::TITLE_ATTRIBUTE_PDEF, &CalculationAttributes::pDef, false},
    {"mAtk", GameText::TITLE_ATTRIBUTE_MATK, &CalculationAttributes::mAtk, false},
    {"mDef", GameText::TITLE_ATTRIBUTE_MDEF, &CalculationAttributes::mDef, false},
    {"spd", GameText::TITLE_ATTRIBUTE_SPD, &CalculationAttributes::spd, false},
    {"eva", GameText::TITLE_ATTRIBUTE_EVA, &CalculationAttributes::eva, false},
    {"acc", GameText::TITLE_ATTRIBUTE_ACC, &CalculationAttributes::acc, false},
    {"hpRate", GameText::TITLE_ATTRIBUTE_HP_RATE, &CalculationAttributes::hpRate, true},
    {"pAtkRate", GameText::TITLE_ATTRIBUTE_PATK_RATE, &CalculationAttributes::pAtkRate, true},
    {"pDefRate", GameText::TITLE_ATTRIBUTE_PDEF_RATE, &CalculationAttributes::pDefRate, true},
    {"mAtkRate", GameText::TITLE_ATTRIBUTE_MATK_RATE, &CalculationAttributes::mAtkRate, true},
    {"mDefRate", GameText::TITLE_ATTRIBUTE_MDEF_RATE, &CalculationAttributes::mDefRate, true},
    {"spdRate", GameText::TITLE_ATTRIBUTE_SPD_RATE, &CalculationAttributes::spdRate, true},
    {"evaRate", GameText::TITLE_ATTRIBUTE_EVA_RATE, &CalculationAttributes::evaRate, true},
    {"accRate", GameText::TITLE_ATTRIBUTE_ACC_RATE, &CalculationAttributes::accRate, true},
    {"critChance", GameText::TITLE_ATTRIBUTE_CRIT_CHANCE, &CalculationAttributes::critChance, true},
    {"critDamageRate", GameText::TITLE_ATTRIBUTE_CRIT_DAMAGE_RATE, &CalculationAttributes::critDamageRate, true},
    {"blockChance", GameText::TITLE_ATTRIBUTE_BLOCK_CHANCE, &CalculationAttributes::blockChance, true},
    {"blockDamageRate", GameText::TITLE_ATTRIBUTE_BLOCK_DAMAGE_RATE, &CalculationAttributes::blockDamageRate, true},
    {"resistanceChance", GameText::TITLE_ATTRIBUTE_RESISTANCE_CHANCE, &CalculationAttributes::resistanceChance, true},
    {"pDefRemovePerRate", GameText::TITLE_ATTRIBUTE_PDEF_REMOVE_PER_RATE, &CalculationAttributes::pDefRemovePerRate,
     true},
    {"mDefRemovePerRate", GameText::TITLE_ATTRIBUTE_MDEF_REMOVE_PER_RATE, &CalculationAttributes::mDefRemovePerRate,
     true},
}};

CalculationAttributes& CalculationAttributes::operator+=(const CalculationAttributes& other) {
    // Rates are added like any other stat and do not compound: 0.1 and 0.2 make 0.3.
    for (const StatInfo& stat : statTable)
        this->*stat.member += other.*stat.member;
    return *this;
}

CalculationAttributes CalculationAttributes::operator+(const CalculationAttributes& other) const {
    CalculationAttributes sum = *this;
    return sum += other;
}

CalculationAttributes CalculationAttributes::operator-(const CalculationAttributes& other) const {
    CalculationAttributes difference = *this;
    for (const StatInfo& stat : statTable)
        difference.*stat.member -= other.*stat.member;
    return difference;
}

CalculationAttributes CalculationAttributes::operator*(float multiplier) const {
    CalculationAttributes product;
    for (const StatInfo& stat : statTable) {
        const float value = this->*stat.member * multiplier;
        // Flat stats become whole numbers, so 10 * 0.05 = 0.5 counts as 1, while a chance of 0.25
        // * 0.5 stays 0.125. Because of the rounding it matters whether blocks are added before or
        // after scaling: 5 and 5 at 0.5 give 5 when added first, but 3 + 3 = 6 when scaled first.
        product.*stat.member = stat.asPercent ? value : std::ceil(value);
    }
    return product;
}

std::string CalculationAttributes::GetDescription(const CalculationAttributes& bonusAttributes) const {
    std::string lines;
    for (const StatInfo& stat : statTable) {
        const float value = this->*stat.member, bonus = bonusAttributes.*stat.member;
        // A stat is skipped only if both numbers are 0, so a bonus on a stat that is itself 0
        // still gets its line. Each line ends in a line break, the last one too, and two empty
        // blocks give an empty string.
        if (value != 0 || bonus != 0)
            lines += LanguageManager::FormatAttribute(stat.titleKey, value, bonus, stat.asPercent) + "\n";
    }
    return lines;
}

void CalculationAttributes::Describe(Schema<CalculationAttributes>& schema) {
    for (const StatInfo& stat : statTable)
        schema.Field(stat.name, stat.member);
}

}  // namespace quarn

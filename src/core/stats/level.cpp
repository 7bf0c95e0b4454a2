/*
 * Converts between total experience and levels. ExpForLevel adds up the costs of the levels below
 * the wanted one, and LevelCache::Get goes the other way, taking off one level's cost at a time
 * and remembering the result.
 */
#include "core/stats/level.h"

#include <algorithm>

#include "core/stats/saturating.h"

namespace quarn {

float LevelExpExtention::ExpRate(const ILevel& level) {
    const int next = level.NextExp();
    // A cost of 0 shows a full bar and avoids the division.
    return next == 0 ? 1 : static_cast<float>(level.CollectExp()) / static_cast<float>(next);
}

int LevelExpExtention::RequireExp(const ILevel& level) {
    return std::max(SaturatingSubtract(level.NextExp(), level.CollectExp()), 0);
}

int ExpForLevel(const Int32Attribute& expTable, int level, int maxLevel) {
    int exp = 0;
    for (int passed = 1; passed < level; ++passed)
        exp = SaturatingAdd(exp, expTable.Calculate(passed, maxLevel));
    return exp;
}

LevelCache::Progress LevelCache::Get(const Int32Attribute& expTable, int maxLevel, int exp) const {
    if (knownTable == &expTable && knownExp == exp)
        return known;

    knownTable = &expTable;
    knownExp = exp;
    // With costs of 100 and then 200, 250 experience gives level 2 with 150 collected. Exactly 100
    // already reaches level 2 with 0 left. At the highest level the loop ends and the whole
    // remainder stays.
    for (known = {1, exp}; known.level < maxLevel; ++known.level) {
        const int next = expTable.Calculate(known.level, maxLevel);
        if (known.collectExp < next)
            break;
        known.collectExp = SaturatingSubtract(known.collectExp, next);
    }
    return known;
}

}  // namespace quarn

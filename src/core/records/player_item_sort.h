// The orders of the item screens: empty entries, then what is in use, then the rest; within each the highest first.
#pragma once

#include "core/records/player_item.h"

namespace quarn {

class PlayerItemSort {
public:
    static void SortLevel(PlayerItems& items);
    static void SortSellPrice(PlayerItems& items);
    static void SortRewardExp(PlayerItems& items);
    /// `SortStat(items, &CalculationAttributes::hp)`
    static void SortStat(PlayerItems& items, float CalculationAttributes::*stat);
};

}  // namespace quarn

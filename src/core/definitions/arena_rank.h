// A step of the arena's ladder.
#pragma once

#include <vector>

#include "core/definitions/base_game_data.h"
#include "core/definitions/item_amount.h"

namespace quarn {

class ArenaRank : public BaseGameData {
public:
    Sprite icon;
    Sprite highlight;
    /// The score at which a player leaves this rank for the next.
    int scoreToRankUp = 0;
    int rewardSoftCurrency = 0;
    int rewardHardCurrency = 0;
    std::vector<ItemAmount> rewardItems;

    std::string ToJson() const;

    static void Describe(Schema<ArenaRank>& schema);
};

}  // namespace quarn

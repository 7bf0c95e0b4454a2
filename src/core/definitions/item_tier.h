// A grade of items: their highest level, and their experience and prices at each level.
#pragma once

#include "core/definitions/base_game_data.h"
#include "core/stats/attribute.h"
#include "engine/math.h"

namespace quarn {

class ItemTier : public BaseGameData {
public:
    Sprite icon;
    /// The frame of its items' cards.
    Color color;
    int maxLevel = 0;
    Int32Attribute expTable;
    Int32Attribute sellPriceTable;
    /// Soft currency for each material that is fed to an item.
    Int32Attribute levelUpPriceTable;
    /// What an item gives as material.
    Int32Attribute rewardExpTable;
    int evolvePrice = 0;
    int sortWeight = 0;

    std::string ToJson() const;

    static void Describe(Schema<ItemTier>& schema);
};

}  // namespace quarn

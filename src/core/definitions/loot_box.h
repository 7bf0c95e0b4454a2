// A box of the shop: its prices, and the weighted rewards that an opening draws from.
#pragma once

#include <vector>

#include "core/definitions/base_game_data.h"
#include "core/definitions/item_amount.h"

namespace quarn {

enum class LootBoxRequirementType { RequireSoftCurrency, RequireHardCurrency };

constexpr const char* EnumNames(LootBoxRequirementType) {
    return "RequireSoftCurrency RequireHardCurrency";
}

struct LootBoxPack {
    int openAmount = 1;
    int price = 0;

    std::string ToJson() const;

    static void Describe(Schema<LootBoxPack>& schema);
};

/// Content writes `item` and `amount` beside the weight.
struct LootBoxReward {
    ItemAmount rewardItem;
    int randomWeight = 0;

    std::string Id() const { return rewardItem.Id(); }
    int Amount() const { return rewardItem.amount; }
    std::string ToJson() const;

    static void Describe(Schema<LootBoxReward>& schema);
};

class LootBox : public BaseGameData {
public:
    Sprite icon;
    Sprite highlight;
    LootBoxRequirementType requirementType = LootBoxRequirementType::RequireSoftCurrency;
    std::vector<LootBoxPack> lootboxPacks;
    std::vector<LootBoxReward> lootboxRewards;
    /// Stage stamina and research material that come with each opening.
    int Stamina = 0;
    int Research = 0;
    bool isPack = false;
    /// Which pages of the shop list it.
    bool isCharacter = false, isItem = false, isMaterial = false, isGold = false, isStamina = false;
    /// A letter or a coupon is opened once; the settings key `massageStr` then marks it as used.
    bool isMassage = false, isCoupon = false;
    std::string massageStr;

    /// Null for a box that gives no items.
    const LootBoxReward* RandomReward() const;
    std::string ToJson() const;

    static void Describe(Schema<LootBox>& schema);
};

}  // namespace quarn

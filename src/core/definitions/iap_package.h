// A package that is bought in the store for real money.
#pragma once

#include <vector>

#include "core/definitions/base_game_data.h"
#include "core/definitions/item_amount.h"

namespace quarn {

struct ProductCatalogItem;

class IapPackage : public BaseGameData {
public:
    std::string productId;
    Sprite icon;
    Sprite highlight;
    int rewardSoftCurrency = 0;
    int rewardHardCurrency = 0;
    std::vector<ItemAmount> rewardItems;
    /// Which page of the shop lists it.
    bool isPackge = false, isGem = false;
    /// Sold once; the settings key `limitedStr` then marks it as bought.
    bool isLimited = false;
    std::string limitedStr;

    const std::string& Id() const override { return productId; }
    /// Null when the store's catalog does not list it.
    const quarn::ProductCatalogItem* ProductCatalogItem() const;
    std::string ToJson() const;

    static void Describe(Schema<IapPackage>& schema);
};

}  // namespace quarn

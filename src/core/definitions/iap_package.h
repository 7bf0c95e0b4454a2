// A package that is bought in the store for real money.
#pragma once

#include <vector>

#include "core/definitions/base_game_data.h"
#include "core/definitions/item_amount.h"
#include "engine/scene/ref.h"

namespace quarn {

class StoreController;
struct Product;
struct ProductCatalogItem;
struct ProductListing;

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

    /// The set-up of the store that sells the packages; the game instance sets it when the store has answered.
    static Ref<StoreController>& Seller();
    /// Both are null until then, and for a package that the store was not told of.
    const Product* ProductData() const;
    const ProductListing* Metadata() const;
    /// The store's own texts, or else the catalog's.
    std::string GetTitle() const;
    std::string GetDescription() const;
    /// "1.99 USD", or "N/A".
    std::string GetSellPrice() const;

    static void Describe(Schema<IapPackage>& schema);
};

}  // namespace quarn

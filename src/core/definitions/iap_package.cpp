/*
 * Joins a package with two sources by product id: the catalog, and the live store once a seller is
 * set. The texts prefer the store and fall back to the catalog, while the price comes from the
 * store alone.
 */
#include "core/definitions/iap_package.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"
#include "engine/platform/store.h"
#include "engine/run_wide.h"

namespace quarn {

const ProductCatalogItem* IapPackage::ProductCatalogItem() const {
    return ProductCatalog::Find(Id());
}

// Returns a reference so that the caller can assign the seller. The local `State` type keeps this
// slot apart from other run-wide state.
Ref<StoreController>& IapPackage::Seller() {
    struct State {
        Ref<StoreController> seller;
    };
    return RunWide<State>().seller;
}

const Product* IapPackage::ProductData() const {
    return Seller() ? Seller()->FindProduct(Id()) : nullptr;
}

// Points into the product, so it is valid only as long as the product is.
const ProductListing* IapPackage::Metadata() const {
    const Product* product = ProductData();
    return product ? &product->metadata : nullptr;
}

// The catalog decides first: a package that it does not list gets the placeholder even if the
// store has a title. An empty store title counts as missing.
std::string IapPackage::GetTitle() const {
    if (!ProductCatalogItem())
        return "Unknow";
    return Metadata() && !Metadata()->title.empty() ? Metadata()->title : ProductCatalogItem()->title;
}

std::string IapPackage::GetDescription() const {
    if (!ProductCatalogItem())
        return "";
    return Metadata() && !Metadata()->description.empty() ? Metadata()->description : ProductCatalogItem()->description;
}

// Needs both the catalog entry and the store's data, so the price is "N/A" until a seller is set.
std::string IapPackage::GetSellPrice() const {
    return ProductCatalogItem() && Metadata() ? Metadata()->PriceText() : "N/A";
}

std::string IapPackage::ToJson() const {
    // `auto` is needed because inside the class this name means the method, not the type.
    const auto* product = ProductCatalogItem();
    return JsonObject()
        .Add("id", Id())
        .Add("rewardSoftCurrency", rewardSoftCurrency)
        .Add("rewardHardCurrency", rewardHardCurrency)
        .Add("rewardItems", rewardItems)
        .Add("googlePlayId", product ? product->IdInStore("GooglePlay") : "")
        .Add("appleAppstoreId", product ? product->IdInStore("AppleAppStore") : "")
        .Text();
}

void IapPackage::Describe(Schema<IapPackage>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("productId", &IapPackage::productId);
    schema.Field("icon", &IapPackage::icon);
    schema.Field("highlight", &IapPackage::highlight);
    schema.Field("rewardSoftCurrency", &IapPackage::rewardSoftCurrency).AtLeast(0);
    schema.Field("rewardHardCurrency", &IapPackage::rewardHardCurrency).AtLeast(0);
    schema.Field("rewardItems", &IapPackage::rewardItems);
    schema.Field("isPackge", &IapPackage::isPackge);
    schema.Field("isGem", &IapPackage::isGem);
    schema.Field("isLimited", &IapPackage::isLimited);
    schema.Field("limitedStr", &IapPackage::limitedStr);
}

}  // namespace quarn

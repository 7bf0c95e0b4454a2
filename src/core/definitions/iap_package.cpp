#include "core/definitions/iap_package.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"
#include "engine/platform/product_catalog.h"

namespace quarn {

const ProductCatalogItem* IapPackage::ProductCatalogItem() const {
    return ProductCatalog::Find(Id());
}

std::string IapPackage::ToJson() const {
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

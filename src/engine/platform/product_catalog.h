// What the app offers in the stores: each product's id, its default texts and price, and its id in each store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/definition.h"

namespace quarn {

enum class ProductType { Consumable, NonConsumable, Subscription };

constexpr const char* EnumNames(ProductType) {
    return "Consumable NonConsumable Subscription";
}

struct StoreId {
    /// "GooglePlay" or "AppleAppStore".
    std::string store;
    std::string id;

    static void Describe(Schema<StoreId>& schema);
};

struct ProductCatalogItem {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    /// In dollars. A real store names its own price.
    double price = 0;
    std::vector<StoreId> storeIds;

    /// Empty when that store knows the product by `id`.
    std::string IdInStore(std::string_view store) const;

    static void Describe(Schema<ProductCatalogItem>& schema);
};

class ProductCatalog : public Definition {
public:
    std::vector<ProductCatalogItem> products;

    /// The first product of that id in the loaded catalogs, or null.
    static const ProductCatalogItem* Find(std::string_view id);

    static void Describe(Schema<ProductCatalog>& schema);
};

}  // namespace quarn

/*
 * Names the catalog's fields to the schema and answers two look-ups: a product by its id, and a
 * product's id in a given store. Both go through their lists in order and stop at the first match,
 * so of two entries with the same key the later one is not found.
 */
#include "engine/platform/product_catalog.h"

#include "engine/content/content.h"
#include "engine/content/schema.h"

namespace quarn {

void StoreId::Describe(Schema<StoreId>& schema) {
    schema.Field("store", &StoreId::store).Required();
    schema.Field("id", &StoreId::id).Required();
}

std::string ProductCatalogItem::IdInStore(std::string_view store) const {
    for (const StoreId& storeId : storeIds)
        if (storeId.store == store)
            return storeId.id;
    return {};
}

void ProductCatalogItem::Describe(Schema<ProductCatalogItem>& schema) {
    schema.Field("id", &ProductCatalogItem::id).Required();
    schema.Field("type", &ProductCatalogItem::type);
    schema.Field("title", &ProductCatalogItem::title);
    schema.Field("description", &ProductCatalogItem::description);
    schema.Field("price", &ProductCatalogItem::price).AtLeast(0);
    schema.Field("storeIds", &ProductCatalogItem::storeIds);
}

// The pointer leads into the catalog's own vector, so it holds only as long as that catalog lives
// and its `products` are not changed.
const ProductCatalogItem* ProductCatalog::Find(std::string_view id) {
    for (const ProductCatalog* catalog : Content::Current().All<ProductCatalog>())
        for (const ProductCatalogItem& product : catalog->products)
            if (product.id == id)
                return &product;
    return nullptr;
}

void ProductCatalog::Describe(Schema<ProductCatalog>& schema) {
    schema.Field("products", &ProductCatalog::products);
}

}  // namespace quarn

/*
 * Looks its product up each frame and writes "N/A" until the manager exists and lists it, then
 * writes the price and disables itself, so a later change of price is not followed.
 */
#include "features/purchases/product_price.h"

#include "engine/content/schema.h"
#include "engine/ui/text.h"
#include "features/purchases/iap_manager.h"

namespace quarn {

void ProductPrice::Describe(Schema<ProductPrice>& schema) {
    schema.Field("index", &ProductPrice::index).AtLeast(0);
}

void ProductPrice::OnFrame() {
    const auto manager = IAPManager::Instance();
    const Product* product = manager ? manager->ProductAt(index) : nullptr;
    if (Text* label = Self().Get<Text>())
        label->SetValue(product ? product->metadata.PriceText() : "N/A");
    if (product)
        SetEnabled(false);
}

}  // namespace quarn

#include "features/feature_types.h"

#include "engine/content/type_registry.h"
#include "features/purchases/boost_offer.h"
#include "features/purchases/iap_manager.h"
#include "features/purchases/pack_hide.h"
#include "features/purchases/product_price.h"

namespace quarn {

void RegisterFeatureTypes() {
    Register<BoostOffer>();
    Register<IAPManager>();
    Register<PackHide>();
    Register<ProductPrice>();
}

}  // namespace quarn

/*
 * Swaps a boost's buy object for its owned object, reading the bought flag every frame so that a
 * purchase shows without any event.
 */
#include "features/purchases/boost_offer.h"

#include "engine/content/schema.h"

namespace quarn {

void BoostOffer::Describe(Schema<BoostOffer>& schema) {
    schema.Field("boost", &BoostOffer::boost);
    schema.Field("buyObject", &BoostOffer::buyObject);
    schema.Field("ownedObject", &BoostOffer::ownedObject);
}

void BoostOffer::OnFrame() {
    const bool isBought = GameManager::AdsXValue(boost) != 0;
    SetActive(buyObject, !isBought);
    SetActive(ownedObject, isBought);
}

}  // namespace quarn

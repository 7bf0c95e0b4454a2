// The card of a package, with the store's price, and the list of such cards.
#pragma once

#include "core/definitions/iap_package.h"
#include "screens/cards/keyed_card_list.h"
#include "screens/shop/offer_card.h"

namespace quarn {

class UIIapPackage : public OfferCard<IapPackage> {
public:
    Ref<Text> textPrice;

    static void Describe(Schema<UIIapPackage>& schema);

    void SetupInfo(const IapPackage* package) override;

    void OnClickOpen();
    /// The game instance logs a failure and shows the goods, so there is nothing left for the card to do.
    void ResponsePurchase(bool /*success*/, const std::string& /*errorMessage*/) {}
};

class UIIapPackageList : public KeyedCardList<UIIapPackage, const IapPackage> {
public:
    static void Describe(Schema<UIIapPackageList>& schema);
};

}  // namespace quarn

/*
 * Shows a package with its price and starts its purchase. A click gets as far as the purchase only
 * if the database knows the package and it is not a limited one already marked in the preferences
 * under limitedStr.
 */
#include "screens/shop/ui_iap_package.h"

#include "core/definitions/game_database.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"

namespace quarn {

void UIIapPackage::Describe(Schema<UIIapPackage>& schema) {
    schema.Base<OfferCard<IapPackage>>();
    schema.Field("textPrice", &UIIapPackage::textPrice);
    schema.Action("OnClickOpen", &UIIapPackage::OnClickOpen);
}

void UIIapPackage::SetupInfo(const IapPackage* package) {
    OfferCard::SetupInfo(package);
    SetText(textPrice, package ? package->GetSellPrice() : "N/A");
}

void UIIapPackage::OnClickOpen() {
    if (!data || !Database().IapPackages().Contains(data->Id()))
        return;
    if (data->isLimited && Prefs().Has(data->limitedStr))
        return GameInstance::Singleton()->ShowMessageDialog("알림", "구매 할 수 없습니다");

    // Set before the purchase starts, so that the answer has its receiver from the outset.
    GameInstance::PurchaseCallback() = TiedTo(this, &UIIapPackage::ResponsePurchase);
    GameInstance::Singleton()->Purchase(data->Id());
}

void UIIapPackageList::Describe(Schema<UIIapPackageList>& schema) {
    schema.Base<KeyedCardList>();
}

}  // namespace quarn

/*
 * Fills the page with the packages that fit its kind and that GameInstance lists as available, in
 * the order of the database. A page with neither flag set, or without a list, fills nothing.
 */
#include "screens/shop/ui_iap_package_manager.h"

#include "core/definitions/game_database.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"
#include "screens/shop/ui_iap_package.h"

namespace quarn {

void UIIapPackageManager::Describe(Schema<UIIapPackageManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiIapPackageList", &UIIapPackageManager::uiIapPackageList);
    schema.Field("isPackge", &UIIapPackageManager::isPackge);
    schema.Field("isGem", &UIIapPackageManager::isGem);
}

void UIIapPackageManager::Show() {
    UIBase::Show();
    if (!uiIapPackageList || !(isPackge || isGem))
        return;

    std::vector<const IapPackage*> packages;
    for (const IapPackage* package : Database().IapPackages()) {
        // isGem decides first. Only on a page of bundles does a limitedStr found in the
        // preferences drop the package.
        const bool belongs = isGem ? package->isGem : package->isPackge && !Prefs().Has(package->limitedStr);
        if (belongs && std::ranges::count(GameInstance::AvailableIapPackages(), package->Id()))
            packages.push_back(package);
    }
    uiIapPackageList->SetListItems(packages);
}

}  // namespace quarn

// A page of the package shop: the bundles or the gem packs that the service has on offer.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class UIIapPackageList;

class UIIapPackageManager : public UIBase {
public:
    Ref<UIIapPackageList> uiIapPackageList;
    /// With both, the page lists the gem packs.
    bool isPackge = false, isGem = false;

    static void Describe(Schema<UIIapPackageManager>& schema);

    void Show() override;
};

}  // namespace quarn

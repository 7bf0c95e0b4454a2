// A page of the loot-box shop: the boxes of one category that the service has on offer.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class UILootBoxList;

class UILootBoxManager : public UIBase {
public:
    Ref<UILootBoxList> uiLootBoxList;
    /// The first that is set counts.
    bool isCharacter = false, isItem = false, isMaterial = false, isGold = false, isStamina = false;
    bool isMassage = false, isCoupon = false;

    static void Describe(Schema<UILootBoxManager>& schema);

    void Show() override;
};

}  // namespace quarn

// The header: the current player with their currencies and staminas, always as the caches have them.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class UICurrency;
class UIPlayer;
class UIStamina;

class UIAllPlayerInfo : public UIBase {
public:
    Ref<UIPlayer> uiPlayer;
    Ref<UICurrency> uiSoftCurrency;
    Ref<UICurrency> uiHardCurrency;
    Ref<UIStamina> uiStageStamina;
    Ref<UIStamina> uiArenaStamina;

    static void Describe(Schema<UIAllPlayerInfo>& schema);

    void OnFrame() override;
};

}  // namespace quarn

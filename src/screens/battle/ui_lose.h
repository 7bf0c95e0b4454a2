// The choice after a lost stage: revive, restart or give up. It comes back when the choice is refused.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class Button;
class UICurrency;

class UILose : public UIBase {
public:
    Ref<Button> buttonRevive;
    Ref<Button> buttonRestart;
    Ref<Button> buttonGiveUp;
    Ref<UICurrency> uiRevivePrice;
    /// What the player has to pay it with.
    Ref<UICurrency> uiHardCurrency;

    static void Describe(Schema<UILose>& schema);

    void Show() override;

    void OnClickRevive();
    void OnClickRestart();
    void OnClickGiveUp();
};

}  // namespace quarn

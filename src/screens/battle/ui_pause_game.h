// The pause screen. The battle stands still for as long as it is visible.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class Button;

class UIPauseGame : public UIBase {
public:
    Ref<Button> buttonContinue;
    /// A duel cannot be restarted: there it only closes the screen.
    Ref<Button> buttonRestart;
    Ref<Button> buttonGiveUp;

    static void Describe(Schema<UIPauseGame>& schema);

    void Show() override;

    void OnClickContinue() { Hide(); }
    void OnClickRestart();
    void OnClickGiveUp();
};

}  // namespace quarn

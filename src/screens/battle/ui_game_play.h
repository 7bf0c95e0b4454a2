// The bar along the top of a battle: the two switches and the wave counter.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class Text;
class Toggle;

class UIGamePlayGeneric : public UIBase {
public:
    Ref<Toggle> toggleAutoPlay;
    Ref<Toggle> toggleSpeedMultiply;
    /// Written once; a boost that starts or ends in mid-battle does not change it.
    Ref<Text> toggleSpeedMultiplyText;

    static void Describe(Schema<UIGamePlayGeneric>& schema);

    void OnCreate() override;
    void OnFrame() override;

    void OnToggleAutoPlay(bool isOn);
    void OnToggleSpeedMultiply(bool isOn);

private:
    // What was last copied from the manager onto each switch.
    bool isAutoPlayDirty = false;
    bool isSpeedMultiplyDirty = false;
};

class UIGamePlay : public UIGamePlayGeneric {
public:
    Ref<Text> textWave;
    /// Raised when the counter shows a new wave.
    Event<> eventWave;

    static void Describe(Schema<UIGamePlay>& schema);

    void OnFrame() override;

private:
    int shownWave = -1;
};

}  // namespace quarn

// The switch that has the win screen start its stage again.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class AutoStage : public Component {
public:
    /// Each is shown in the state that it is named after, and a tap on it leads to the other.
    Ref<Object> onBtn;
    Ref<Object> offBtn;

    static void Describe(Schema<AutoStage>& schema);

    void OnEnable() override { ShowState(); }

    void OnBtnGo();
    void OffBtnGo();

private:
    void ShowState();
};

}  // namespace quarn

// Reports how many pixels two fingers have closed since the last frame; spreading them is negative.
#pragma once

#include "core/input/mobile_input_component.h"

namespace quarn {

class MobilePinchArea : public MobileInputComponent {
public:
    static void Describe(Schema<MobilePinchArea>& schema);

    std::string axisName = "Mouse ScrollWheel";
    float sensitivity = 1;

    void OnFrame() override;
    void OnDisable() override;
    void OnFingerDown(const PointerEvent& event) override;
    void OnFingerUp(const PointerEvent& event) override;

private:
    float Closing() const;

    std::vector<int> pointers;
};

}  // namespace quarn

// Holds a simulated button down for as long as a finger is on it.
#pragma once

#include "core/input/mobile_input_component.h"

namespace quarn {

class MobileInputButton : public MobileInputComponent {
public:
    static void Describe(Schema<MobileInputButton>& schema);

    std::string keyName;

    void OnFingerDown(const PointerEvent&) override;
    void OnFingerUp(const PointerEvent&) override;
};

}  // namespace quarn

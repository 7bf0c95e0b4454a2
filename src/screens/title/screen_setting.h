// Asks for the resolution that the game is designed for, on the full screen.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class ScreenSetting : public Component {
public:
    static void Describe(Schema<ScreenSetting>&) {}

    void OnCreate() override;
};

}  // namespace quarn

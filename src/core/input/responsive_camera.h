// Keeps the camera on its object at a fixed shape, with bars above and below or at the sides.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class ResponsiveCamera : public Component {
public:
    static void Describe(Schema<ResponsiveCamera>& schema);

    float targetWidth = 16;
    float targetHeight = 9;

    void OnLateFrame() override;
};

}  // namespace quarn

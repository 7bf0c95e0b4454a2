// Shows the title backdrop through five cameras in turn.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class TitleCamera : public Component {
public:
    static void Describe(Schema<TitleCamera>& schema);

    /// Any beyond the fifth are only switched off.
    std::vector<Ref<Object>> cameraGo;

    void OnStart() override { Start(cameraMove()); }

private:
    Routine cameraMove();
    void CameraOff();
};

}  // namespace quarn

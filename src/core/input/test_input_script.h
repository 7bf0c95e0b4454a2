// Logs what the on-screen controls report, to check their wiring.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class TestInputScript : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace quarn

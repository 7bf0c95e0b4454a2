// The logout button.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class PlayerManagement : public Component {
public:
    static void Describe(Schema<PlayerManagement>& schema);

    void OnClickLogout();
};

}  // namespace quarn

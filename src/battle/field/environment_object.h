// One tile of scenery. The box volume on its object gives its extent.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class EnvironmentObject : public Component {
public:
    static void Describe(Schema<EnvironmentObject>& schema);

    Bounds GetBounds() const;
};

}  // namespace quarn

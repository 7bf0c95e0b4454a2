// Moves its object at a velocity, once every physics step. Nothing pushes back: there is no gravity and no collision.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Body : public Component {
public:
    /// World units a second.
    Vec3 velocity{0};

    static void Describe(Schema<Body>& schema);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quarn

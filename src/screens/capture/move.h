// Steps its object along x with the A and D keys, to bring the next model of a row before the camera.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Move : public Component {
public:
    static void Describe(Schema<Move>& schema);

    /// Units a second.
    float speed = 1.5f;
    float spacing = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    /// Where it is heading.
    Vec3 pos{0};
};

}  // namespace quarn

// Turns a model with the mouse axes while it is told to, and can put it back as it was.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class RotateByCursorSpeed : public Component {
public:
    static void Describe(Schema<RotateByCursorSpeed>& schema);

    bool isRotating = false;
    float rotationSpeedX = 5;
    float rotationSpeedY = 5;

    void SetIsRotating(bool value) { isRotating = value; }
    void ResetRotation();

    void OnCreate() override;
    void OnFrame() override;

private:
    Quat defaultRotation = NoRotation();
};

}  // namespace quarn

// 3D inside the interface: the camera beneath this object draws the models beneath it into the object's rectangle,
// at its place in the interface's order. No other camera sees those models, and only a light beneath it lights them.
#pragma once

#include "engine/render/listed.h"
#include "engine/ui/widget.h"

namespace quarn {

class ModelView : public Listed<ModelView, Widget> {
public:
    static void Describe(Schema<ModelView>&) {}

    /// The running view that `object` is in, if any.
    static const ModelView* Around(const Object& object);

    void Draw(DrawList& list, const Placement& placement) override;
};

}  // namespace quarn

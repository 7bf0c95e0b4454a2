// Fades an object and everything under it. At 0 none of it is drawn, read or tapped.
#pragma once

#include "engine/ui/widget.h"

namespace quarn {

class Opacity : public Widget {
public:
    static void Describe(Schema<Opacity>& schema);

    float alpha = 1;
    /// False lets taps pass through the whole group.
    bool takesTaps = true;

    void Restyle(Placement& placement) const override;
};

}  // namespace quarn

// Base of the widgets that show something in one main colour.
#pragma once

#include "engine/ui/widget.h"

namespace quarn {

class Visual : public Widget {
public:
    static void Describe(Schema<Visual>& schema);

    /// Its alpha also fades the rim, outline and shadow of a text or picture.
    Color color;
    bool blocksTaps = false;

    bool BlocksTaps() const override { return blocksTaps; }
};

}  // namespace quarn

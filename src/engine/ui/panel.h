// A rounded plate. It swallows the taps that land on it.
#pragma once

#include "engine/ui/visual.h"

namespace quarn {

class Panel : public Visual {
public:
    Panel() { blocksTaps = true; }

    static void Describe(Schema<Panel>& schema);

    /// With it the colour runs from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    float radius = 0;
    float rim = 0;
    Color rimColor{1, 1, 1, 0.16f};
    /// How far the shadow spreads.
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.45f};
    Vec2 shadowOffset{0, 4};

    /// Whether nothing behind it shows through.
    bool IsOpaque() const { return color.a >= 1 && bottomColor.value_or(color).a >= 1; }

    void Draw(DrawList& list, const Placement& placement) override;
};

}  // namespace quarn

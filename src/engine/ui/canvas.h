// The top of a tree of interface objects. It covers the screen, and is at least 1280 by 720 units in any window.
#pragma once

#include "engine/ui/widget.h"

namespace quarn {

class Canvas : public Widget {
public:
    static void Describe(Schema<Canvas>& schema);

    /// A higher one is drawn over a lower one and gets taps first, even when it lies inside another canvas.
    int order = 0;

    static float PixelsPerUnit();
    /// The screen in units.
    static Vec2 Size();

    /// Those that are running, the lowest first.
    static std::vector<Canvas*> InOrder();

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace quarn

// What a player could read and tap now, for the scripted player and for tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace quarn {

struct ReachableControl {
    Ref<Object> object;
    std::string kind;   ///< "button", "toggle", "input", "slider" or "dropdown".
    std::string label;  ///< Its first text; for an input, its placeholder. Empty when it has none.
    /// A pixel at which a tap reaches it.
    float x = 0;
    float y = 0;
};

/// In drawing order. Leaves out what is transparent, clipped away, off the screen or behind an opaque panel.
std::vector<std::string> ReadableTexts();

/// In drawing order. Leaves out what is hidden, disabled or covered.
std::vector<ReachableControl> ReachableControls();

}  // namespace quarn

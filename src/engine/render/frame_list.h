// All that one frame shows. Building it is the game's share of drawing, and needs no window.
#pragma once

#include <map>
#include <vector>

#include "engine/render/view_list.h"
#include "engine/ui/draw_list.h"

namespace quarn {

struct FrameList {
    /// Replaces the lists with what the world shows now.
    void Build();

    /// Behind the interface, in drawing order; none while the interface hides them.
    std::vector<ViewList> worldViews;
    DrawList interface;
    /// The 3D views inside the interface, by camera.
    std::map<const Component*, ViewList> modelViews;
};

}  // namespace quarn

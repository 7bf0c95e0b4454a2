// The one walk over all canvases that drawing, hit testing and inspection share, so that they always agree.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace quarn {

struct VisibleRect {
    Rect* rect;
    Placement placement;
    /// Before its own widgets restyled it: a pressed button looks smaller, but must not slip from under the finger.
    Transform2 restingToScreen;
    /// A rectangle comes up twice: before its children, and after them.
    bool isAfterChildren = false;

    bool Contains(Vec2 pixel) const {
        return placement.clip.Contains(pixel) && Box{Vec2(0), placement.size}.Contains(restingToScreen.Undo(pixel));
    }
};

/// Holds for as long as the tree is not changed.
class VisibleRects {
public:
    /// Lays out what it finds stale. It does not look inside a layout's children that are out of view.
    VisibleRects();

    /// Back to front.
    const std::vector<VisibleRect>& All() const { return all; }
    /// The frontmost object at this pixel that stops a tap.
    Object* HitAt(Vec2 pixel) const;

private:
    void Visit(Rect& rect, const Placement& outer);

    std::vector<VisibleRect> all;
};

/// The object itself or its nearest ancestor, within its canvas, that has a running `PointerHandler`.
Object* PressTargetOf(Object* hit);

/// The object's parent, unless the object is a canvas.
Object* ParentInCanvas(Object& object);

template <class Handler>
std::vector<Ref<Component>> RunningHandlers(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components())
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
            handlers.push_back(component.get());
    return handlers;
}

}  // namespace quarn

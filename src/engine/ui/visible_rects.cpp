/*
 * Walks the rectangles of the canvases from back to front, noting where each lands on the screen,
 * and finds what a tap hits by reading that list backwards. The constructor starts each canvas
 * from a placement that covers the display. Visit lets a rectangle's running widgets restyle it,
 * then hands the result down as the start for its children. The last two functions climb from a
 * hit object towards its canvas to find who handles the press.
 */
#include "engine/ui/visible_rects.h"

#include <algorithm>

#include "engine/platform/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace quarn {

namespace {

/// How far a shadow or a badge may hang out of its card, in units.
constexpr float overhang = 32;

// A running pointer or drag handler is enough to stop a tap, even when no widget of the object
// blocks one.
bool StopsTaps(const Rect& rect) {
    return std::ranges::any_of(rect.Widgets(), [](Widget* w) { return w->IsRunning() && w->BlocksTaps(); }) ||
           !RunningHandlers<PointerHandler>(rect.Self()).empty() || !RunningHandlers<DragHandler>(rect.Self()).empty();
}

}  // namespace

VisibleRects::VisibleRects() {
    const float scale = Canvas::PixelsPerUnit();
    const Placement screen{.toScreen = {{scale, 0}, {0, scale}}, .clip = {Vec2(0), Display::Current().Size()}};
    for (Canvas* canvas : Canvas::InOrder()) {
        canvas->Area().Size();
        Visit(canvas->Area(), screen);
    }
}

void VisibleRects::Visit(Rect& rect, const Placement& outer) {
    Placement own = outer;
    const Transform2 resting = outer.toScreen * rect.ToParent();
    own.toScreen = resting;
    own.size = rect.Placed().Size();
    for (Widget* widget : rect.Widgets())
        if (widget->IsRunning())
            widget->Restyle(own);
    // Returning here skips the children too, so a faded or fully clipped rectangle hides
    // everything under it.
    if (own.tint.a <= 0.002f || own.clip.IsEmpty())
        return;
    all.push_back({&rect, own, resting});

    Placement inner = own;
    for (Widget* widget : rect.Widgets())
        if (widget->IsRunning())
            widget->RestyleChildren(inner);
    for (Rect* child : rect.ArrangedChildren()) {
        if (rect.HasLayout() && !child->IsFloating()) {
            const Box box{child->Placed().min + child->At(), child->Placed().max + child->At()};
            // At one pixel per unit, a card that ends 20 units outside the clip still reaches 12
            // units into it once grown by 32, and is visited. One that ends 40 units outside is
            // skipped.
            if (inner.toScreen.BoundsOf(box.Grown(overhang)).Within(inner.clip).IsEmpty())
                continue;
        }
        Visit(*child, inner);
    }
    all.push_back({&rect, own, resting, true});
}

Object* VisibleRects::HitAt(Vec2 pixel) const {
    // Reading backwards tests children before their parent. The entries added after the children
    // are passed over, so a rectangle is not tested in front of them.
    for (auto entry = all.rbegin(); entry != all.rend(); ++entry)
        if (!entry->isAfterChildren && entry->placement.takesTaps && entry->Contains(pixel) && StopsTaps(*entry->rect))
            return &entry->rect->Self();
    return nullptr;
}

Object* ParentInCanvas(Object& object) {
    return object.Get<Canvas>() ? nullptr : object.Parent();
}

Object* PressTargetOf(Object* hit) {
    // The canvas itself is still tested. If it has no handler either, the climb ends in null.
    while (hit && RunningHandlers<PointerHandler>(*hit).empty())
        hit = ParentInCanvas(*hit);
    return hit;
}

}  // namespace quarn

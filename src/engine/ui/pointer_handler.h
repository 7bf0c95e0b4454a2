// What a component implements to hear of fingers on its rectangle. A press goes to the object under the finger or
// its nearest ancestor with a handler; a drag likewise, so a button inside a scroll view needs no help.
#pragma once

#include "engine/math.h"

namespace quarn {

/// Pixels from the top left.
struct PointerEvent {
    int finger = 0;  ///< The id of its `Touch`.
    Vec2 position{0};
    Vec2 motion{0};  ///< Since the last event of this finger.
    Vec2 downAt{0};
};

class PointerHandler {
public:
    virtual void OnFingerDown(const PointerEvent&) {}
    /// Follows every `OnFingerDown`: when the finger lifts, wherever it is, or when another object takes its drag.
    virtual void OnFingerUp(const PointerEvent&) {}
    /// The finger lifted on the object it went down on, and was not taken for a drag.
    virtual void OnFingerTap(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// False leaves the drag to the handlers further up.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    virtual void OnDragStart(const PointerEvent&) {}
    virtual void OnDragMove(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace quarn

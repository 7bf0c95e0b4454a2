/*
 * Turns the frame's touches, wheel and keys into calls on widgets, and the visible widgets into a
 * draw list. Each finger has a `Gesture`, kept in run-wide state until the change that lifts it.
 * The press picks the handlers, a move past the slop may hand the finger to a drag handler, and
 * the lift ends both. Hits are tested on a newly built `VisibleRects`, so a handler that changes
 * the interface affects the next test.
 */
#include "engine/ui/interface.h"

#include <map>

#include "engine/input/input.h"
#include "engine/run_wide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/visible_rects.h"

namespace quarn {

namespace {

/// A finger that has moved fewer units than this is still tapping.
constexpr float tapSlop = 10;

template <class Handler>
void Tell(const Ref<Component>& component, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (component)
        Guarded("a pointer handler", [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
}

/// One finger, from going down to lifting.
class Gesture {
public:
    // The hit object is found once, at the press. A later drag searches upwards from it, even if
    // the finger has left it by then.
    Gesture(int id, Vec2 position) : event{id, position, Vec2(0), position}, hit(VisibleRects().HitAt(position)) {}

    bool BeganOnInterface() const { return beganOnInterface; }

    void Press() {
        pressed = PressTargetOf(hit.Get());
        if (TextInput* field = TextInput::Focused(); field && pressed.Get() != &field->Self())
            field->Unfocus();
        // When the view's `Catch` returns true the press is dropped: no handler hears of it, and
        // the lift cannot become a tap.
        if (ScrollView* view = hit ? hit->GetAbove<ScrollView>() : nullptr; view && view->Catch())
            pressed = nullptr;
        if (pressed)
            handlers = RunningHandlers<PointerHandler>(*pressed);
        for (const auto& handler : handlers)
            Tell(handler, &PointerHandler::OnFingerDown, event);
    }

    void Move(Vec2 position) {
        event.motion = position - event.position;
        event.position = position;
        // The slop scales with the canvas: at 2 pixels per unit a drag begins 20 pixels from
        // `downAt`. While no handler accepts, `dragged` stays null and each further move past the
        // slop asks again.
        if (!dragged && !IsStill())
            BeginDrag();
        if (dragged && dragged->IsRunning() && event.motion != Vec2(0))
            Tell(dragged, &DragHandler::OnDragMove, event);
    }

    void Lift(Vec2 position) {
        Move(position);
        // Decided before any handler runs, since `OnFingerUp` may change what lies under the
        // finger. All handlers hear of the lift before the first hears of the tap.
        const bool isTap = pressed && !dragged && PressTargetOf(VisibleRects().HitAt(position)) == pressed.Get();
        for (const auto& handler : handlers)
            Tell(handler, &PointerHandler::OnFingerUp, event);
        for (const auto& handler : handlers)
            if (isTap && handler && handler->IsRunning())
                Tell(handler, &PointerHandler::OnFingerTap, event);
        Tell(dragged, &DragHandler::OnDragEnd, event);
    }

private:
    bool IsStill() const { return glm::distance(event.position, event.downAt) < tapSlop * Canvas::PixelsPerUnit(); }

    Ref<Component> FindDragHandler() const {
        for (Object* object = hit.Get(); object; object = ParentInCanvas(*object))
            for (const auto& handler : RunningHandlers<DragHandler>(*object))
                if (dynamic_cast<DragHandler&>(*handler).AcceptsDrag(event))
                    return handler;
        return nullptr;
    }

    void BeginDrag() {
        dragged = FindDragHandler();
        // A drag handler on the pressed object itself leaves the press alive. Any other takes the
        // finger over: the pressed handlers get their `OnFingerUp` here, and the emptied list
        // keeps `Lift` from sending a second one.
        if (dragged && &dragged->Self() != pressed.Get()) {
            pressed = nullptr;
            for (const auto& handler : std::exchange(handlers, {}))
                Tell(handler, &PointerHandler::OnFingerUp, event);
        }
        Tell(dragged, &DragHandler::OnDragStart, event);
    }

    PointerEvent event;
    Ref<Object> hit;
    // Must stay below `hit`, from which it is initialised: members are set in the order of their
    // declaration.
    bool beganOnInterface = static_cast<bool>(hit);
    Ref<Object> pressed;
    std::vector<Ref<Component>> handlers;
    Ref<Component> dragged;
};

struct Gestures {
    std::map<int, Gesture> byFinger;
    bool firstBeganOnInterface = false;
};

void Deliver(const TouchChange& change) {
    Gestures& gestures = RunWide<Gestures>();
    if (change.kind == TouchChange::Kind::Down) {
        Gesture& gesture =
            gestures.byFinger.insert_or_assign(change.id, Gesture(change.id, change.position)).first->second;
        // Kept apart from the gesture because that has left the map by the time
        // `IsPointerOverInterface` asks about a lift.
        if (change.id == 0)
            gestures.firstBeganOnInterface = gesture.BeganOnInterface();
        gesture.Press();
    } else if (auto found = gestures.byFinger.find(change.id); found != gestures.byFinger.end()) {
        // A lift takes the gesture out of the map first, so the finger is already forgotten while
        // its handlers run.
        if (change.kind == TouchChange::Kind::Move)
            found->second.Move(change.position);
        else
            gestures.byFinger.extract(found).mapped().Lift(change.position);
    }
}

void DeliverWheel(const Input& input) {
    // A view with nothing to scroll is passed over, so the wheel reaches a scrollable one around
    // it.
    for (Object* object = VisibleRects().HitAt(input.MousePosition()); object; object = ParentInCanvas(*object))
        if (auto* view = object->Get<ScrollView>(); view && view->IsRunning() && view->MaxOffset() > 0)
            return view->TurnWheel(input.Wheel());
}

}  // namespace

void DeliverInterfaceInput() {
    Input& input = Input::Current();
    for (const TouchChange& change : input.TouchChanges())
        Deliver(change);
    if (input.Wheel() != 0)
        DeliverWheel(input);
    TextInput::ReadKeyboard();
    // Escape is consumed only when it closed a list; otherwise it stays for whoever asks next.
    if (input.KeyWentDown("Escape") && DropDown::CloseOpenList())
        input.ConsumeKey("Escape");
}

bool IsOverInterface(Vec2 pixel) {
    return VisibleRects().HitAt(pixel) != nullptr;
}

bool IsPointerOverInterface() {
    const Input& input = Input::Current();
    if (input.WentDown(MouseButton::Left) || input.WentUp(MouseButton::Left))
        return RunWide<Gestures>().firstBeganOnInterface;
    return IsOverInterface(input.MousePosition());
}

void BuildDrawList(DrawList& list) {
    list.Clear();
    const VisibleRects visible;
    for (const VisibleRect& entry : visible.All())
        for (Widget* widget : entry.rect->Widgets())
            if (widget->IsRunning())
                (widget->*(entry.isAfterChildren ? &Widget::DrawOverChildren : &Widget::Draw))(list, entry.placement);
}

}  // namespace quarn

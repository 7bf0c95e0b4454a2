/*
 * Moves a panel with the finger. `OnDragStart` stores the distance between panel and finger,
 * `OnDragMove` applies it to each new finger position, and `UpdateKeepInScreen` then pushes the
 * panel back over the edges it has crossed.
 */
#include "core/ui_library/ui_draggable.h"

#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/ui/opacity.h"

namespace quarn {
namespace {

/// Unlike `std::clamp` it takes the negative room of a panel that is larger than the screen.
float Confine(float distance, float room) {
    // With a room of 500, a distance of -20 becomes 0 and one of 620 becomes 500.
    return distance < 0 ? 0 : std::min(distance, room);
}

}  // namespace

void UIDraggable::Describe(Schema<UIDraggable>& schema) {
    schema.Field("keepInScreen", &UIDraggable::keepInScreen);
    schema.Field("setAsLastSiblingOnDrag", &UIDraggable::setAsLastSiblingOnDrag);
    schema.Field("setAsLastSiblingOnEnable", &UIDraggable::setAsLastSiblingOnEnable);
    schema.Field("changeOpacity", &UIDraggable::changeOpacity);
    schema.Field("draggedOpacity", &UIDraggable::draggedOpacity).Range(0, 1);
}

void UIDraggable::OnEnable() {
    if (setAsLastSiblingOnEnable)
        Self().BringToFront();
}

void UIDraggable::OnFingerTap(const PointerEvent&) {
    if (setAsLastSiblingOnDrag)
        Self().BringToFront();
}

void UIDraggable::OnDragStart(const PointerEvent& event) {
    // Measured from where the finger went down, so travel before the drag began is not lost. A
    // panel at 100 gripped at 130 has the offset -30, and a finger at 200 puts it at 170.
    offset = Rect::Of(Self()).ScreenPosition() - event.downAt;
    SetOpacity(draggedOpacity);
}

void UIDraggable::OnDragMove(const PointerEvent& event) {
    Rect::Of(Self()).SetScreenPosition(event.position + offset);
    if (setAsLastSiblingOnDrag)
        Self().BringToFront();
    // Has to follow the move, because it measures the box at its new place.
    UpdateKeepInScreen();
}

void UIDraggable::OnDragEnd(const PointerEvent&) {
    // Goes to full opacity, not to the value from before the drag.
    SetOpacity(1);
    UpdateKeepInScreen();
}

void UIDraggable::UpdateKeepInScreen() {
    if (!keepInScreen)
        return;

    Rect& rect = Rect::Of(Self());
    const Box box = rect.ScreenBox();
    const Vec2 screen = Display::Current().Size();
    const Vec2 room = screen - box.Size();
    const float left = box.min.x;
    const float bottom = screen.y - box.max.y;
    // Adds only the correction, so it does not matter where in the box the position lies. On a
    // screen 1000 high, a box whose `max.y` is 1040 has `bottom` -40, which is confined to 0, and
    // the panel moves by -40 to end at 1000.
    rect.SetScreenPosition(rect.ScreenPosition() +
                           Vec2(Confine(left, room.x) - left, bottom - Confine(bottom, room.y)));
}

void UIDraggable::SetOpacity(float alpha) {
    if (auto* opacity = Self().Get<Opacity>(); opacity && changeOpacity)
        opacity->alpha = alpha;
}

}  // namespace quarn

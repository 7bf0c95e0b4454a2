/*
 * Shifts one child, the content, behind a window and works out how far it may go. `Arrange` sets
 * `maxOffset` and places the content by `offset`; the wheel, a drag and `OnFrame` change `offset`
 * and then mark the arrangement stale, so that the next layout moves the content. Speed gathered
 * during a drag carries on after it, dies down, and gives way to a spring past either end.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"

namespace quarn {

namespace {

constexpr float wheelStep = 96;
constexpr float pullPastEnd = 0.35f;
// Rates of decay, a second.
constexpr float friction = 3;
constexpr float springBack = 16;
// Units a second.
constexpr float restingSpeed = 12;
constexpr float flyingSpeed = 240;
constexpr float topSpeed = 5000;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("bar", &ScrollView::bar);
    schema.Field("barColor", &ScrollView::barColor);
    schema.Action("ScrollToStart", &ScrollView::ScrollToStart);
}

float ScrollView::MaxOffset() {
    // `Size` has to come first: `ArrangedChildren` works with the placed size, and through it
    // `Arrange` brings `maxOffset` up to date.
    Area().Size();
    Area().ArrangedChildren();
    return maxOffset;
}

float ScrollView::Offset() {
    MaxOffset();
    return offset;
}

void ScrollView::SetOffset(float units) {
    offset = units > 0 ? std::min(units, MaxOffset()) : 0;
    velocity = 0;
    Area().ArrangementChanged();
}

void ScrollView::TurnWheel(float notches) {
    SetOffset(offset - notches * wheelStep);
}

bool ScrollView::Catch() {
    return std::abs(std::exchange(velocity, 0)) > flyingSpeed;
}

void ScrollView::OnFrame() {
    const float seconds = Time().realDelta;
    if (isDragged) {
        // At 60 frames a second the new speed counts for 0.4 in each frame, so a finger that rests
        // before letting go loses its speed.
        if (seconds > 0)
            velocity = std::lerp(velocity, std::exchange(draggedThisFrame, 0) / seconds, std::min(seconds * 24, 1.0f));
        return;
    }
    if (velocity == 0 && offset >= 0 && offset <= maxOffset)
        return;

    offset += std::clamp(velocity, -topSpeed, topSpeed) * seconds;
    const float end = std::clamp(offset, 0.0f, maxOffset);
    const float pastEnd = (offset - end) * std::exp(-springBack * seconds);
    velocity *= std::exp(-(pastEnd == 0 ? friction : 2 * springBack) * seconds);
    if (std::abs(velocity) < restingSpeed)
        velocity = 0;
    // The decay only creeps towards the end; this snap lets the test for rest above hold.
    offset = std::abs(pastEnd) < 0.25f ? end : end + pastEnd;
    Area().ArrangementChanged();
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    isDragged = false;
    velocity = 0;
    offset = std::clamp(offset, 0.0f, maxOffset);
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.downAt);
    return !isDragged && travel[Axis()] >= travel[1 - Axis()] && MaxOffset() > 0;
}

void ScrollView::OnDragStart(const PointerEvent&) {
    isDragged = true;
    velocity = 0;
    draggedThisFrame = 0;
}

void ScrollView::OnDragMove(const PointerEvent& event) {
    const float step = -event.motion[Axis()] / std::max(Area().ToScreen().Scale(), 0.01f);
    // Past an end the content follows the finger only in part.
    const float end = std::clamp(offset, 0.0f, maxOffset);
    // Undoes the damping before the step is added: with `offset` at -35 the pull stands at -100, a
    // step of -20 makes it -120, and damped again that is -42.
    const float pulled = end + (offset - end) / pullPastEnd + step;
    const float newEnd = std::clamp(pulled, 0.0f, maxOffset);
    offset = newEnd + (pulled - newEnd) * pullPastEnd;
    draggedThisFrame += step;
    Area().ArrangementChanged();
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    isDragged = false;
}

void ScrollView::RestyleChildren(Placement& placement) {
    placement.clip = placement.clip.Within(placement.ScreenBox());
}

void ScrollView::DrawOverChildren(DrawList& list, const Placement& placement) {
    if (!bar || maxOffset <= 0)
        return;
    constexpr float thickness = 5;
    constexpr float inset = 2;
    const float view = placement.size[Axis()];
    const float track = view - 2 * inset;
    // With a view of 300 and 300 more to scroll, the track is 296 and the bar 148. The outer limit
    // keeps the least length of 32 from outgrowing a small view.
    const float length = std::min(std::max(track * view / (view + maxOffset), 32.0f), track);
    Box box{placement.size - inset - thickness, placement.size - inset};
    box.min[Axis()] = inset + (track - length) * std::clamp(offset / maxOffset, 0.0f, 1.0f);
    box.max[Axis()] = box.min[Axis()] + length;
    list.Add(placement, Plate{box, thickness, barColor, barColor});
}

bool ScrollView::Arrange(Vec2 size) {
    Rect* content = nullptr;
    for (Rect* child : Area().ActiveChildren()) {
        if (!content && !child->IsFloating())
            content = child;
        else
            child->PlaceByAnchor(size);
    }
    if (!content) {
        offset = maxOffset = 0;
        return true;
    }

    const Edges& margin = content->Margin();
    const Vec2 room = margin.Inside(size).Size();
    Vec2 own;
    // Along the scrolled axis the content is asked for its length without a room and gets at least
    // the view's; across it, the view sets the room. Width comes before height, which may depend
    // on it.
    own.x = horizontal ? std::max(content->LengthIn(0, {}, 0), room.x) : content->LengthIn(0, size.x, 0);
    own.y = horizontal ? content->LengthIn(1, size.y, own.x) : std::max(content->LengthIn(1, {}, own.x), room.y);

    // Content of 800 in a room of 300 can move by 500; an excess of half a unit or less counts as
    // none.
    const float newMax = (own - room)[Axis()] > 0.5f ? (own - room)[Axis()] : 0;
    // Only a new maximum cuts the offset back. Doing so at each layout would undo a pull past the
    // end, since drag steps and spring frames ask for a layout too.
    if (std::exchange(maxOffset, newMax) != newMax && !isDragged)
        offset = std::clamp(offset, 0.0f, maxOffset);

    Vec2 corner = margin.before + (room - own) * ShareOf(content->GetAnchor());
    corner[Axis()] = margin.before[Axis()] - offset;
    content->Place({corner, corner + own});
    return true;
}

}  // namespace quarn

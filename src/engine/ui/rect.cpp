/*
 * Works out boxes on demand and redoes only what has been marked stale. A question such as `Size`
 * or `ToScreen` first climbs through the parents, so that a parent is placed before it arranges
 * its children, and the answer is then read from `placed`. Changes also travel upwards: a
 * rectangle marks its parent's arrangement stale, and the mark climbs on for as long as the
 * content it meets had been measured.
 */
#include "engine/ui/rect.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/ui/canvas.h"

namespace quarn {

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field("anchor", &Rect::anchor);
    schema.Field("at", &Rect::at);
    schema.Field("size", &Rect::size);
    schema.Field("margin", &Rect::margin);
    schema.Field("grow", &Rect::grow).AtLeast(0);
    schema.Field("floating", &Rect::floating);
    schema.Field("pivot", &Rect::pivot);
}

// The parent's list holds plain pointers, so it must be gathered anew before it is read again.
Rect::~Rect() {
    ReportToParent(true);
}

Rect& Rect::Of(Object& object) {
    Rect* rect = object.Get<Rect>();
    return rect ? *rect : object.Add<Rect>();
}

void Rect::SetAnchor(Anchor value) {
    if (std::exchange(anchor, value) != value)
        ReportToParent(false);
}

void Rect::SetSize(const Extent& value) {
    if (std::exchange(size, value) != value)
        ReportToParent(false);
}

void Rect::SetSize(Vec2 units) {
    SetSize(Extent{{Length::Kind::Units, units.x}, {Length::Kind::Units, units.y}});
}

Vec2 Rect::Size() {
    Link();
    if (isCanvas) {
        // Placed at each call, so a canvas that has changed its size is noticed here without any
        // report.
        Place({Vec2(0), Canvas::Size()});
    } else if (!parent) {
        PlaceByAnchor(Canvas::Size());
    } else if (const Vec2 room = parent->Size(); Self().IsActive()) {
        // The condition above has placed the parent; its arrangement, if stale, now places this
        // rectangle too. An inactive one is not in the parent's list.
        parent->ArrangedChildren();
    } else {
        PlaceByAnchor(room);
    }
    return placed.Size();
}

Transform2 Rect::ToScreen() {
    Size();
    Transform2 transform = ToParent();
    for (Rect* inner = this; !inner->isCanvas && inner->parent; inner = inner->parent.Get())
        transform = inner->parent->ToParent() * transform;
    const float scale = Canvas::PixelsPerUnit();
    return Transform2{{scale, 0}, {0, scale}} * transform;
}

void Rect::SetScreenPosition(Vec2 pixel) {
    Size();
    const Vec2 wanted = parent ? parent->ToScreen().Undo(pixel) : pixel / Canvas::PixelsPerUnit();
    // Scale and rotation leave the pivot in place, so only the shift is left to solve for: a box
    // from 10 to 110 has its middle at 60, and to bring that to 100 `at` becomes 40.
    at = wanted - (placed.min + pivot * placed.Size() + Vec2(Self().LocalPosition()));
}

Transform2 Rect::ToParent() const {
    const Quat turn = Self().LocalRotation();
    // Cosine and sine of the z angle, from its half angle: at a quarter turn w and z are both
    // about 0.707, which gives (0, 1).
    const Vec2 direction(turn.w * turn.w - turn.z * turn.z, 2 * turn.w * turn.z);
    const Vec3 scale = Self().LocalScale();
    Transform2 transform{direction * scale.x, Vec2(-direction.y, direction.x) * scale.y};
    const Vec2 center = pivot * placed.Size();
    transform.origin = placed.min + at + Vec2(Self().LocalPosition()) + (center - transform * center);
    return transform;
}

void Rect::OnCreate() {
    Link();
}

void Rect::OnEnable() {
    // Nothing under an inactive object reports its changes.
    childrenAreStale = true;
    ArrangementChanged();
    OnMoved();
}

void Rect::OnDisable() {
    ReportToParent(true);
}

void Rect::OnMoved() {
    Link();
    ReportToParent(true);
}

void Rect::Link() {
    Object* above = Self().Parent();
    if (parent && &parent->Self() == above)
        return;
    Rect* found = above ? above->Get<Rect>() : nullptr;
    // A plain group between a canvas and its widgets fills its parent.
    if (above && !found && above->GetAbove<Canvas>())
        found = &above->Add<Rect>();
    SetParent(found);
    ReportToParent(true);
}

void Rect::SetParent(Rect* newParent) {
    if (parent.Get() == newParent)
        return;
    // Must come before the pointer changes, as the report goes through it.
    ReportToParent(true);
    parent = newParent;
}

void Rect::ReportToParent(bool presenceChanged) {
    if (Rect* above = parent.Get()) {
        above->childrenAreStale |= presenceChanged;
        above->ArrangementChanged();
    }
}

void Rect::ArrangementChanged() {
    arrangementIsStale = true;
    ContentChanged();
}

void Rect::ContentChanged() {
    // If nobody has measured the content, no place depends on it.
    if (!isMeasured[0] && !isMeasured[1])
        return;
    // Further changes now stop at the test above until someone measures again, so a burst of them
    // climbs only once.
    isMeasured[0] = isMeasured[1] = false;
    ReportToParent(false);
}

const std::vector<Rect*>& Rect::ActiveChildren() {
    if (childrenAreStale) {
        children.clear();
        for (const auto& child : Self().Children()) {
            Rect* rect = child->IsActive() ? child->Get<Rect>() : nullptr;
            if (rect && !rect->isCanvas) {
                // `Link` would report back to this very list while it is being gathered;
                // `SetParent` tells only the former parent.
                rect->SetParent(this);
                children.push_back(rect);
            }
        }
        childrenAreStale = false;
    }
    return children;
}

const std::vector<Rect*>& Rect::ArrangedChildren() {
    if (arrangementIsStale) {
        const Vec2 room = placed.Size();
        hasLayout = std::ranges::any_of(widgets, [&](Widget* w) { return w->IsRunning() && w->Arrange(room); });
        for (Rect* child : ActiveChildren())
            if (!hasLayout || child->floating)
                child->PlaceByAnchor(room);
        arrangementIsStale = false;
    }
    return children;
}

std::optional<float> Rect::ContentLength(int axis, float width) {
    // A height holds for one width: measured at 200, it is measured again when asked for at 150.
    if (isMeasured[axis] && (axis == 0 || width == measuredAtWidth))
        return contentLength[axis];

    // An empty optional compares below any number, so none, 40 and 25 come out as 40.
    std::optional<float> longest;
    for (Widget* widget : widgets)
        if (widget->IsRunning())
            longest = std::max(longest, widget->Measure(axis, width));
    isMeasured[axis] = true;
    if (axis == 1)
        measuredAtWidth = width;
    return contentLength[axis] = longest;
}

float Rect::LengthIn(int axis, std::optional<float> room, float width) {
    const Length wanted = anchor == Anchor::Fill ? Length{Length::Kind::Stretch} : size[axis];
    if (wanted.kind == Length::Kind::Units)
        return wanted.amount;
    if (!room)
        return ContentLength(axis, width).value_or(0);

    // A room of 400 with margins of 20 at either side leaves 360, of which a share of 0.5 takes
    // 180.
    const float inside = std::max(*room - margin.Sum()[axis], 0.0f);
    if (wanted.kind == Length::Kind::Share)
        return inside * wanted.amount;
    if (wanted.kind == Length::Kind::Stretch || (wanted.kind == Length::Kind::Auto && anchor == Anchor::Auto))
        return inside;

    const float content = ContentLength(axis, width).value_or(wanted.kind == Length::Kind::Fit ? 0 : inside);
    // A long text wraps at its parent's edge; a parent of no width is only a point to hang things on.
    return axis == 0 && inside > 1 ? std::min(content, inside) : content;
}

void Rect::Place(const Box& box) {
    // Moving a box changes its size by a rounding error, which is no reason to lay out its children.
    const Vec2 change = glm::abs(box.Size() - placed.Size());
    // Children are placed relative to this box, so a mere move leaves them valid. A mark set
    // earlier stays.
    arrangementIsStale |= change.x > 0.05f || change.y > 0.05f;
    placed = box;
}

void Rect::PlaceByAnchor(Vec2 room) {
    const float width = LengthIn(0, room.x, 0);
    const Vec2 own(width, LengthIn(1, room.y, width));
    // In a room of 400 with margins of 20, a width of 100 leaves 260 to spare; a share of 0.5 puts
    // the box at 20 + 130 = 150.
    const Vec2 corner = margin.before + (room - margin.Sum() - own) * ShareOf(anchor);
    Place({corner, corner + own});
}

}  // namespace quarn

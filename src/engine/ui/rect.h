// Where an object of the interface lies inside its parent, in canvas units.
// Layout is worked out when something asks for it, so what is never looked at is never laid out.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace quarn {

class Widget;

/// The object's local position shifts the rectangle, and its local scale and z rotation act about `pivot`, all
/// without disturbing the layout.
class Rect : public Component {
public:
    ~Rect() override;

    static void Describe(Schema<Rect>& schema);
    /// The object's rectangle; one that fills its parent is added if there is none.
    static Rect& Of(Object& object);

    Vec2 pivot{0.5f};

    /// The shift from where the anchor or the layout puts it.
    Vec2 At() const { return at; }
    void SetAt(Vec2 value) { at = value; }
    Anchor GetAnchor() const { return anchor; }
    void SetAnchor(Anchor value);
    const Extent& WantedSize() const { return size; }
    void SetSize(const Extent& value);
    void SetSize(Vec2 units);
    const Edges& Margin() const { return margin; }
    /// Its share of the room left over in a row or column.
    float Grow() const { return grow; }
    /// Placed by its anchor even inside a row, column or grid.
    bool IsFloating() const { return floating; }

    /// As laid out.
    Vec2 Size();
    /// From this rectangle's units, counted from its top left, to pixels.
    Transform2 ToScreen();
    Box ScreenBox() { return ToScreen().BoundsOf({Vec2(0), Size()}); }
    /// The pixel on which the pivot lies.
    Vec2 ScreenPosition() { return ToScreen() * (pivot * Size()); }
    void SetScreenPosition(Vec2 pixel);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    // The rest is for widgets and layouts.

    const std::vector<Widget*>& Widgets() const { return widgets; }
    /// The active children, laid out. Call `Size` first unless this rectangle came from its parent's list.
    const std::vector<Rect*>& ArrangedChildren();
    /// The active children as they are.
    const std::vector<Rect*>& ActiveChildren();
    /// What the widgets need along `axis`; a height depends on `width`. None when no widget has a size of its own.
    std::optional<float> ContentLength(int axis, float width);
    /// The length along `axis` when there is `room` for it and its margins. With no `room` it is the least it asks for.
    float LengthIn(int axis, std::optional<float> room, float width);
    /// A widget's content has another size now.
    void ContentChanged();
    /// The children must be placed again.
    void ArrangementChanged();
    void Place(const Box& box);
    void PlaceByAnchor(Vec2 room);
    /// Whether a layout placed the children, so that they are in view only where their rectangles are.
    bool HasLayout() const { return hasLayout; }
    /// Where the last layout put it in its parent, before `At`.
    const Box& Placed() const { return placed; }
    Transform2 ToParent() const;

private:
    friend class Canvas;
    friend class Widget;

    void Link();
    void ReportToParent(bool presenceChanged);
    void SetParent(Rect* newParent);

    Anchor anchor = Anchor::Auto;
    Vec2 at{0};
    Extent size;
    Edges margin;
    float grow = 0;
    bool floating = false;

    Ref<Rect> parent;
    std::vector<Widget*> widgets;
    std::vector<Rect*> children;
    Box placed;
    std::optional<float> contentLength[2];
    float measuredAtWidth = 0;
    bool isMeasured[2] = {};
    bool isCanvas = false;
    bool hasLayout = false;
    bool childrenAreStale = true;
    bool arrangementIsStale = true;
};

}  // namespace quarn

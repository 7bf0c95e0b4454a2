// Base of the components that act on their object's rectangle: they draw in it, size it or arrange its children.
#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace quarn {

class DrawList;

/// How a rectangle appears now. Its children start from it.
struct Placement {
    Transform2 toScreen;  ///< From the rectangle's units, counted from its top left, to pixels.
    Vec2 size{0};
    Box clip;        ///< Pixels.
    Color tint;      ///< Multiplies every colour; its alpha is the opacity.
    float grey = 0;  ///< 1 takes all colour out.
    bool takesTaps = true;

    Box ScreenBox() const { return toScreen.BoundsOf({Vec2(0), size}); }
};

/// A widget counts only while it is running. Whoever overrides a hook below calls this class's too.
class Widget : public Component {
public:
    /// Added on first use if the object has none.
    Rect& Area() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Changes how this object and everything under it appears.
    virtual void Restyle(Placement&) const {}
    /// Changes how only the children appear.
    virtual void RestyleChildren(Placement&) {}
    virtual void Draw(DrawList&, const Placement&) {}
    virtual void DrawOverChildren(DrawList&, const Placement&) {}
    /// Whether a tap stops here and reaches nothing behind.
    virtual bool BlocksTaps() const { return false; }
    /// The length that the content needs along `axis` (0 is x), if it has one.
    virtual std::optional<float> Measure(int /*axis*/, float /*width*/) { return {}; }
    /// Places the children that do not float and answers true, or leaves them to their anchors.
    virtual bool Arrange(Vec2 /*size*/) { return false; }

private:
    mutable Rect* area = nullptr;
};

}  // namespace quarn

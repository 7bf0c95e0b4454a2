// A window onto a child that is larger than itself. It scrolls by drag and by wheel, and clips.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace quarn {

/// The first child that does not float is the content; it is as long as it needs, and at least as long as the view.
class ScrollView : public Widget, public DragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// Units from the start.
    float Offset();
    float MaxOffset();
    void SetOffset(float units);
    void ScrollToStart() { SetOffset(0); }
    void TurnWheel(float notches);
    /// Stops the glide, and answers whether it was fast enough that the finger meant only that.
    bool Catch();

    void OnFrame() override;
    void OnDisable() override;

    bool AcceptsDrag(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    void RestyleChildren(Placement& placement) override;
    void DrawOverChildren(DrawList& list, const Placement& placement) override;
    bool BlocksTaps() const override { return true; }
    bool Arrange(Vec2 size) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }

    bool horizontal = false;
    bool bar = true;
    Color barColor{0.62f, 0.69f, 0.8f, 0.5f};

    float offset = 0;
    float maxOffset = 0;
    float velocity = 0;  ///< Units a second.
    float draggedThisFrame = 0;
    bool isDragged = false;
};

}  // namespace quarn

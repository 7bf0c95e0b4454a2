// A panel that follows the finger and stays on the screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace quarn {

class UIDraggable : public Component, public PointerHandler, public DragHandler {
public:
    bool keepInScreen = true;
    bool setAsLastSiblingOnDrag = true;
    bool setAsLastSiblingOnEnable = true;
    /// Needs an `Opacity` on the object.
    bool changeOpacity = true;
    float draggedOpacity = 0.7f;

    static void Describe(Schema<UIDraggable>& schema);

    void OnEnable() override;

    void OnFingerTap(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    void UpdateKeepInScreen();

private:
    void SetOpacity(float alpha);

    /// Pixels from the finger to the panel.
    Vec2 offset{0};
};

}  // namespace quarn

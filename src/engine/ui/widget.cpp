/*
 * Adds each new widget to its object's rectangle, and reports a changed arrangement there whenever
 * the widget is enabled or disabled.
 */
#include "engine/ui/widget.h"

namespace quarn {

Rect& Widget::Area() const {
    if (!area)
        area = &Rect::Of(Self());
    return *area;
}

void Widget::OnCreate() {
    Area().widgets.push_back(this);
}

void Widget::OnEnable() {
    Area().ArrangementChanged();
}

void Widget::OnDisable() {
    Area().ArrangementChanged();
}

}  // namespace quarn

// Raises an event when it is tapped.
#pragma once

#include "engine/ui/control.h"

namespace quarn {

class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    Event<> onClick;

    const char* Kind() const override { return "button"; }

protected:
    void OnTap(const PointerEvent&) override { onClick.Raise(); }
};

}  // namespace quarn

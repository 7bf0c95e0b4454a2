// Gives the back key to the page or dialog in front: of those that are running, the one on the highest canvas, and
// there the one that was opened last.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class BackKey : public Component {
public:
    /// Raised when the key is let go, so that what lies behind never sees it held.
    Event<> onPress;

    static void Describe(Schema<BackKey>& schema);
    /// None when no page or dialog listens.
    static BackKey* Frontmost();

    void OnEnable() override;
    void OnDisable() override { isArmed = false; }
    /// Late, so that an open drop-down or a text input has had the key first.
    void OnLateFrame() override;

private:
    bool isArmed = false;
};

}  // namespace quarn

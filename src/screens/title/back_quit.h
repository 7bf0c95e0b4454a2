// Asks whether to quit when the back key is pressed.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class BackQuit : public Component {
public:
    static void Describe(Schema<BackQuit>& schema);

    /// The confirmation.
    Ref<Object> go;

    void OnFrame() override;
    void YesBtn();
    void NoBtn();
};

}  // namespace quarn

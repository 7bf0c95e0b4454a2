// Shows the tutorial until it has been read to its end once on this device.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class TutorialSave : public Component {
public:
    Ref<Object> panel;

    static void Describe(Schema<TutorialSave>& schema);

    void OnStart() override;

    /// Leaves the panel showing; the button that calls it also hides it.
    void TuToEndBtn();
};

}  // namespace quarn

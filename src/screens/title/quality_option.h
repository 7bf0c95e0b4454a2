// Applies the stored graphics quality, and lets a drop-down of low, medium and high change it.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class DropDown;

class QualityOption : public Component {
public:
    static void Describe(Schema<QualityOption>& schema);

    Ref<DropDown> dropdown;
    /// Only applies the setting, and needs no drop-down.
    bool isTitle = false;

    void OnStart() override;
    void SelectButton();
};

}  // namespace quarn

// Shows and hides a widget through a flag of the animator on its object, which itself stays active.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class UIAnimatorExtension : public BaseUIExtension {
public:
    std::string animShowParam = "Show";

    static void Describe(Schema<UIAnimatorExtension>& schema);

    void OnFrame() override;

    void Show() override { isShowing = true; }
    void Hide() override { isShowing = false; }
    bool IsVisible() override { return isShowing; }

private:
    bool isShowing = false;
};

}  // namespace quarn

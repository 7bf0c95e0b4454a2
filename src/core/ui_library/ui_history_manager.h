// Shows one page at a time over a default page, and remembers the way back.
#pragma once

#include "core/ui_library/ui_base.h"

namespace quarn {

class UIHistoryManager : public UIBase {
public:
    Ref<UIBase> defaultEntry;
    std::vector<Ref<Object>> showingObjectsWhenStayAtDefaultEntry;
    std::vector<Ref<Object>> hiddingObjectsWhenStayAtDefaultEntry;

    static void Describe(Schema<UIHistoryManager>& schema);

    void OnCreate() override;

    void Next(UIBase* ui);
    void Back();
    void UpdateShowingAndHiddingObjects();

private:
    Ref<UIBase> Top() const { return shownUis.empty() ? defaultEntry : shownUis.back(); }

    std::vector<Ref<UIBase>> shownUis;
};

}  // namespace quarn

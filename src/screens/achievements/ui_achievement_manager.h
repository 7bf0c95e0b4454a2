// The achievements page: those that can be claimed, then those in progress, then those that were claimed.
#pragma once

#include "core/ui_library/ui_data_item.h"

namespace quarn {

class UIAchievement;
class UIAchievementList;

class UIAchievementManager : public UIBase {
public:
    Ref<UIAchievement> uiSelectedInfo;
    Ref<UIAchievementList> uiAchievementList;
    /// After a reward was claimed.
    Event<> eventEarn;

    static void Describe(Schema<UIAchievementManager>& schema);

    /// The list follows when the service has answered.
    void Show() override;
    void Hide() override;
    void ReloadList();

    virtual void SelectItem(UIDataItemBase* ui);
    /// A selected entry that is tapped stays selected.
    virtual void DeselectItem(UIDataItemBase* ui) { ui->Select(false); }
};

}  // namespace quarn

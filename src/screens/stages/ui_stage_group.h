// The areas of the stage map: each opens with a stage, and only one shows its stages at a time.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class BaseStage;
class UIStageGroupManager;

class UIStageGroup : public Component {
public:
    /// The area is open when this stage is; without one, always.
    const BaseStage* unlockByStage = nullptr;
    std::vector<Ref<Object>> lockObjects;
    std::vector<Ref<Object>> unlockObjects;
    Ref<Object> stageContainer;
    Ref<UIStageGroupManager> stageGroupManager;

    static void Describe(Schema<UIStageGroup>& schema);

    void OnFrame() override;

    void ShowStages();
    void HideStages();
};

class UIStageGroupManager : public Component {
public:
    std::vector<Ref<UIStageGroup>> stageGroups;

    static void Describe(Schema<UIStageGroupManager>& schema);

    void OnStart() override;

    void HideAllStages();
};

}  // namespace quarn

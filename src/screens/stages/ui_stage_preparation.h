// The last screen before a stage: its card, the party, and a helper to borrow.
#pragma once

#include "core/definitions/base_stage.h"
#include "core/ui_library/ui_data_item.h"
#include "engine/scene/template.h"

namespace quarn {

class BaseUIStage;
class UIFormation;
class UIHelperList;
class UIItem;
struct Player;

class BaseUIStagePreparation : public UIDataItem<const BaseStage> {
public:
    Ref<UIFormation> uiCurrentFormation;
    Template<UIItem> uiFormationSlotTemplate;
    Ref<BaseUIStage> uiStage;
    Ref<UIHelperList> uiHelperList;

    static void Describe(Schema<BaseUIStagePreparation>& schema);

    void Show() override;
    void UpdateData() override;
    void Clear() override {}
    bool IsEmpty() const override { return !data || data->Id().empty(); }

    /// Null when none is chosen.
    std::shared_ptr<Player> GetHelper() const;
    void OnClickStartStage();
};

class UIStagePreparation : public BaseUIStagePreparation {
public:
    static void Describe(Schema<UIStagePreparation>& schema);
};

}  // namespace quarn

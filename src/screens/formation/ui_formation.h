// The slots of one formation. In the editor a tap fills or empties a slot; elsewhere it only shows them.
#pragma once

#include <string>
#include <vector>

#include "core/definitions/formation.h"
#include "core/ui_library/ui_base.h"
#include "engine/scene/template.h"
#include "service/results.h"

namespace quarn {

class UIDataItemBase;
class UIFormationManager;
class UIItem;

class UIFormation : public UIBase {
public:
    std::string formationName;
    /// By position.
    std::vector<Ref<Object>> uiContainers;
    /// Shown while a character is picked.
    Ref<Object> guideObject;
    /// Shown while nobody stands in the formation, since no battle starts then.
    Ref<Object> emptyInfoObject;

    static void Describe(Schema<UIFormation>& schema);

    void SetFormationData(UIFormationManager* editor);
    /// What the card draws stands under an `Opacity`, which is 0 while its slot is empty.
    void SetFormationData(Template<UIItem> cardTemplate);
    /// Shows the player's selected formation of that type. A selection that is not one is replaced by the first.
    void ShowSelectedFormation(EFormationType type, const Template<UIItem>& cardTemplate);

    /// -1 for a card that is not one of the slots.
    int GetFormationPosition(const UIDataItemBase* ui) const;
    void OnClickUITeamMember(UIDataItemBase* ui);
    void OnSetFormationSuccess(const FormationListResult& result);
    void OnSetFormationFail(const std::string& error);

    void ShowGuideObject();
    void HideGuideObject();

private:
    void CreateSlots();

    Ref<UIFormationManager> manager;
    Template<UIItem> slotTemplate;
    std::vector<Ref<UIItem>> UIFormationSlots;
};

}  // namespace quarn

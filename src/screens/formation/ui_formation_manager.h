// The formation editor, one for stages and one for the arena: pick a character, then a slot.
#pragma once

#include <map>
#include <string>

#include "core/definitions/formation.h"
#include "engine/scene/template.h"
#include "screens/cards/formation_chooser.h"

namespace quarn {

class BaseGamePlayFormation;
class UIDataItemBase;
class UIFormation;
class UIFormationToggle;
class UIItem;
class UIItemList;
struct PlayerResult;

class UIFormationManager : public FormationChooser {
public:
    /// A tab with its slots.
    struct UIFormationToggleData {
        Ref<UIFormationToggle> toggler;
        Ref<UIFormation> uiFormation;

        void Select() const;
    };

    EFormationType formationType = EFormationType::Stage;
    Template<UIFormation> uiFormationTemplate;
    Template<UIFormationToggle> uiFormationTogglerTemplate;
    Template<UIItem> uiFormationSlotTemplate;
    Ref<Object> togglerContainer;
    Ref<Object> formationContainer;
    Ref<UIItemList> uiCharacterList;
    /// The party that stands in the scene; it follows the selected stage formation.
    Ref<BaseGamePlayFormation> characterFormation;

    static void Describe(Schema<UIFormationManager>& schema);

    void Show() override;
    void Hide() override;
    void Setup();
    void Clear();

    void SelectFormation(const std::string& formationName);
    /// Empty while none is shown.
    std::string SelectedFormationName() const override;
    void OnSelectFormationSuccess(const PlayerResult& result);
    void OnSelectFormationFail(const std::string& error);

    /// The card that is picked in the list, if any.
    Ref<UIItem> SelectedItem() const { return selectedItem; }
    void SelectItem(UIDataItemBase* ui);
    void DeselectItem(UIDataItemBase* ui);
    void ClearSelectedItem();

private:
    void CreateTabs();
    void CreateTab(const Formation& formation);
    void ListCharacters();
    void UpdateGuide();

    std::map<std::string, UIFormationToggleData> UIFormationToggles;
    UIFormationToggleData selectedFormation;
    Ref<UIItem> selectedItem;
};

}  // namespace quarn

/*
 * Builds one tab and one slot view for each formation of a single type, and ties them to a list of
 * the player's characters. Turning a tab on leads to SelectFormation, which swaps the visible
 * view, stores the pair in selectedFormation and sends the choice to the game service. Picking a
 * card in the list sets selectedItem, and UpdateGuide combines the two selections to decide
 * whether the visible view shows its guide. Tabs are made at the first Setup and kept through
 * Hide, while the character list is filled at each Show and emptied by Clear.
 */
#include "screens/formation/ui_formation_manager.h"

#include "battle/base_game_play_formation.h"
#include "core/definitions/character_item.h"
#include "core/definitions/game_database.h"
#include "core/records/player_item_sort.h"
#include "core/records/records.h"
#include "engine/content/schema.h"
#include "engine/ui/toggle.h"
#include "instance/game_instance.h"
#include "screens/cards/ui_item_list.h"
#include "screens/formation/ui_formation.h"
#include "screens/formation/ui_formation_toggle.h"

namespace quarn {

// Only turns the toggle on; the view changes through the onTurnedOn handler that CreateTab
// attached, which calls SelectFormation.
void UIFormationManager::UIFormationToggleData::Select() const {
    toggler->SetIsOn(true);
}

void UIFormationManager::Describe(Schema<UIFormationManager>& schema) {
    schema.Base<FormationChooser>();
    schema.Field("formationType", &UIFormationManager::formationType);
    schema.Field("uiFormationTemplate", &UIFormationManager::uiFormationTemplate).Required();
    schema.Field("uiFormationTogglerTemplate", &UIFormationManager::uiFormationTogglerTemplate).Required();
    schema.Field("uiFormationSlotTemplate", &UIFormationManager::uiFormationSlotTemplate).Required();
    schema.Field("togglerContainer", &UIFormationManager::togglerContainer).Required();
    schema.Field("formationContainer", &UIFormationManager::formationContainer).Required();
    // This and characterFormation are not marked Required, so the code tests both before using
    // them.
    schema.Field("uiCharacterList", &UIFormationManager::uiCharacterList);
    schema.Field("characterFormation", &UIFormationManager::characterFormation);
}

void UIFormationManager::Show() {
    UIBase::Show();
    Setup();
}

void UIFormationManager::Hide() {
    UIBase::Hide();
    Clear();
}

void UIFormationManager::Setup() {
    if (UIFormationToggles.empty()) {
        CreateTabs();
    } else {
        // A character may have levelled up or evolved since the slots were drawn.
        for (const auto& [id, tab] : UIFormationToggles)
            tab.uiFormation->SetFormationData(this);
    }
    if (uiCharacterList)
        ListCharacters();
}

void UIFormationManager::Clear() {
    ClearSelectedItem();
    if (uiCharacterList)
        uiCharacterList->ClearListItems();
    // The scene's party is refreshed when the editor closes, not at each change of a slot. An
    // arena editor leaves it alone.
    if (formationType == EFormationType::Stage && characterFormation)
        characterFormation->SetFormationCharacters(EBattleType::Stage);
}

// Picks the tab to open while creating them: the first one of this type is the fallback, and the
// player's stored choice replaces it. With formations A, B and C and B stored, A is taken first, B
// overrides it, and C passes neither test.
void UIFormationManager::CreateTabs() {
    const auto player = Player::CurrentPlayer();
    for (const Formation* formation : Database().Formations()) {
        if (formation->formationType != formationType)
            continue;
        CreateTab(*formation);
        if (!selectedFormation.toggler || (player && player->SelectedFormation(formationType) == formation->id))
            selectedFormation = UIFormationToggles[formation->id];
    }
    // Comes after the loop because SelectFormation walks the tabs to hide the other views, so all
    // of them must exist by now. With no formation of this type there is nothing to select.
    if (selectedFormation.toggler)
        selectedFormation.Select();
}

void UIFormationManager::CreateTab(const Formation& formation) {
    UIFormation& view = uiFormationTemplate.Create(formationContainer.Get());
    view.formationName = formation.id;
    view.SetFormationData(this);

    UIFormationToggle& tab = uiFormationTogglerTemplate.Create(togglerContainer.Get());
    // The tab keeps a pointer to the definition, which must therefore outlive it.
    tab.formation = &formation;
    // The id is captured by value, since the handler runs long after this call has returned.
    // SelectFormation ignores the name until the pair is stored below.
    tab.TempToggle().onTurnedOn.Add(this, [this, id = formation.id] { SelectFormation(id); });
    UIFormationToggles[formation.id] = {&tab, &view};
}

// Lists the current player's characters, leaving out other players' items, equipment and
// characters that serve only as material.
void UIFormationManager::ListCharacters() {
    PlayerItems characters;
    for (const auto& [id, item] : PlayerItem::DataMap())
        if (item->playerId == Player::CurrentPlayerId() && item->CharacterData() && !item->CharacterData()->isMaterial)
            characters.push_back(item);
    PlayerItemSort::SortLevel(characters);

    uiCharacterList->selectable = true;
    uiCharacterList->multipleSelection = false;
    uiCharacterList->eventSelect.Add(this, &UIFormationManager::SelectItem);
    uiCharacterList->eventDeselect.Add(this, &UIFormationManager::DeselectItem);
    // Hands each card this manager as the list sets it up.
    uiCharacterList->SetListItems(characters, [this](UIItem& card) { card.uiFormationManager = this; });
}

// An unknown name changes nothing and sends no request. Otherwise the screen switches at once,
// without waiting for the service to answer.
void UIFormationManager::SelectFormation(const std::string& formationName) {
    const auto chosen = UIFormationToggles.find(formationName);
    if (chosen == UIFormationToggles.end())
        return;

    for (const auto& [id, tab] : UIFormationToggles) {
        if (id == formationName) {
            tab.uiFormation->Show();
        } else {
            // CreateTab listens only for tabs being turned on, so switching the others off does
            // not lead back into this method.
            tab.toggler->SetIsOn(false);
            tab.uiFormation->Hide();
        }
    }
    selectedFormation = chosen->second;
    // Must follow the assignment above, because it acts on the selected view; a card picked under
    // the previous tab carries over to this one.
    UpdateGuide();
    GameInstance::GameService().SelectFormation(formationName, formationType,
                                                TiedTo(this, &UIFormationManager::OnSelectFormationSuccess),
                                                TiedTo(this, &UIFormationManager::OnSelectFormationFail));
}

std::string UIFormationManager::SelectedFormationName() const {
    return selectedFormation.uiFormation ? selectedFormation.uiFormation->formationName : "";
}

void UIFormationManager::OnSelectFormationSuccess(const PlayerResult& result) {
    // An answer without a player must not leave the game without one.
    if (result.player)
        Player::SetCurrentPlayer(result.player);
}

void UIFormationManager::OnSelectFormationFail(const std::string& error) {
    GameInstance::ReportError(error);
}

void UIFormationManager::SelectItem(UIDataItemBase* ui) {
    // Becomes null for a card that is not a UIItem, which hides the guide just as deselecting
    // does.
    selectedItem = dynamic_cast<UIItem*>(ui);
    UpdateGuide();
}

void UIFormationManager::DeselectItem(UIDataItemBase*) {
    selectedItem = nullptr;
    UpdateGuide();
}

void UIFormationManager::ClearSelectedItem() {
    if (selectedItem)
        selectedItem->Deselect(true);
    // Dropped here as well, so that the result does not depend on Deselect leading to
    // DeselectItem.
    selectedItem = nullptr;
}

void UIFormationManager::UpdateGuide() {
    if (UIFormation* view = selectedFormation.uiFormation.Get())
        selectedItem ? view->ShowGuideObject() : view->HideGuideObject();
}

}  // namespace quarn

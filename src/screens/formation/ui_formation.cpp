/*
 * Shows the slots of one formation as item cards and, in the editor, changes them by taps.
 * SetFormationData creates the cards once and then refills them from the player's formation
 * records. A tap sends a request and leaves the cards alone; they are refilled when the service
 * reports success. A slot's position is its index in `uiContainers`, and the records and requests
 * use the same number.
 */
#include "screens/formation/ui_formation.h"

#include <algorithm>

#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/content/schema.h"
#include "engine/ui/opacity.h"
#include "instance/game_instance.h"
#include "screens/cards/ui_item.h"
#include "screens/formation/ui_formation_manager.h"

namespace quarn {

void UIFormation::Describe(Schema<UIFormation>& schema) {
    schema.Base<UIBase>();
    schema.Field("formationName", &UIFormation::formationName);
    schema.Field("uiContainers", &UIFormation::uiContainers);
    schema.Field("guideObject", &UIFormation::guideObject);
    schema.Field("emptyInfoObject", &UIFormation::emptyInfoObject);
}

// Setting the manager is what makes taps work, as OnClickUITeamMember does nothing without one.
void UIFormation::SetFormationData(UIFormationManager* editor) {
    manager = editor;
    SetFormationData(editor->uiFormationSlotTemplate);
}

// Taken by value because OnSetFormationSuccess passes `slotTemplate` itself: the copy is moved
// back into the member, not the member into itself.
void UIFormation::SetFormationData(Template<UIItem> cardTemplate) {
    slotTemplate = std::move(cardTemplate);
    // Cards are made once. A different template on a later call is stored, but the existing cards
    // stay.
    if (UIFormationSlots.empty() && slotTemplate)
        CreateSlots();

    bool isEmpty = true;
    // The position counts along with the cards, so the third card reads position 2.
    for (int position = 0; const Ref<UIItem>& card : UIFormationSlots) {
        const auto slot = PlayerFormation::TryGetData(formationName, position++);
        // A slot without a record gets null, which also takes away the item that the card showed
        // before.
        card->SetData(slot ? PlayerItem::FindData(slot->itemId) : nullptr);
        // An empty slot's card must still take taps, so only its face is faded out.
        for (Opacity* face : card->Self().AllBelow<Opacity>())
            face->alpha = card->data ? 1 : 0;
        // One filled card is enough to make this false for good, so the notice needs every slot to
        // be empty.
        isEmpty &= !card->data;
    }
    SetActive(emptyInfoObject, isEmpty);
}

// Needs a set `slotTemplate`, which the caller has checked. The cards are stored in container
// order, and GetFormationPosition depends on that.
void UIFormation::CreateSlots() {
    for (const Ref<Object>& container : uiContainers) {
        UIItem& card = slotTemplate.Create(container.Get());
        card.notShowInTeamStatus = true;
        card.clickMode = UIDataItemClickMode::Default;
        card.eventClick.Add(this, &UIFormation::OnClickUITeamMember);
        UIFormationSlots.emplace_back(&card);
    }
}

void UIFormation::ShowSelectedFormation(EFormationType type, const Template<UIItem>& cardTemplate) {
    const auto player = Player::CurrentPlayer();
    if (!player)
        return;

    const auto& formations = Database().Formations();
    const auto isOfType = [type](const Formation* formation) { return formation && formation->formationType == type; };
    // Find may come back with null for an unknown id, and the test treats that like a wrong type.
    if (!isOfType(formations.Find(player->SelectedFormation(type)))) {
        if (const auto first = std::ranges::find_if(formations, isOfType); first != formations.end()) {
            // Written to the local player before the service is told, so the cards below show the
            // new choice without waiting for an answer. If no formation has this type, the
            // selection stays as it was.
            player->SelectedFormation(type) = (*first)->id;
            GameInstance::GameService().SelectFormation((*first)->id, type);
        }
    }
    formationName = player->SelectedFormation(type);
    SetFormationData(cardTemplate);
}

// Compares addresses, not records, so two empty slots are still told apart. The first card gives
// 0.
int UIFormation::GetFormationPosition(const UIDataItemBase* ui) const {
    const auto found = std::ranges::find(UIFormationSlots, ui, &Ref<UIItem>::Get);
    return found == UIFormationSlots.end() ? -1 : static_cast<int>(found - UIFormationSlots.begin());
}

void UIFormation::OnClickUITeamMember(UIDataItemBase* ui) {
    if (!manager)
        return;
    // Kept as a copy, because ClearSelectedItem below takes the selection away. With nothing
    // picked, a tap on an empty slot has nothing to do.
    const Ref<UIItem> picked = manager->SelectedItem();
    if (!picked && ui->IsEmpty())
        return;

    // An empty item id clears the slot. So a tap with a card picked puts that item here, and a tap
    // on a filled slot with nothing picked empties it.
    GameInstance::GameService().SetFormation(picked ? picked->data->Id() : "", formationName, GetFormationPosition(ui),
                                             TiedTo(this, &UIFormation::OnSetFormationSuccess),
                                             TiedTo(this, &UIFormation::OnSetFormationFail));
    // Does not wait for the answer, so the next tap starts without a pick even if the request
    // fails.
    manager->ClearSelectedItem();
}

// The result goes to the game instance first, because the refill reads the player's formation
// records.
void UIFormation::OnSetFormationSuccess(const FormationListResult& result) {
    GameInstance::OnGameServiceFormationListResult(result);
    SetFormationData(slotTemplate);
}

// No refill is needed, since the tap changed no card.
void UIFormation::OnSetFormationFail(const std::string& error) {
    GameInstance::ReportError(error);
}

void UIFormation::ShowGuideObject() {
    SetActive(guideObject, true);
}

void UIFormation::HideGuideObject() {
    SetActive(guideObject, false);
}

}  // namespace quarn

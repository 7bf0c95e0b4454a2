/*
 * Shows what a character wears in a set of slots and lets the player change it from a list of
 * pieces. SetCharacter comes before Show, because Setup does nothing without a character. Choosing
 * in the list only stores selectedItem; a click on a slot then sends the request. A successful
 * answer runs Setup again, which redraws slots and list from the records, while a failed one is
 * only reported.
 */
#include "screens/items/ui_equipment_manager.h"

#include "core/definitions/equipment_item.h"
#include "core/records/player_item_sort.h"
#include "engine/content/schema.h"
#include "engine/ui/rect.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item_list_filter.h"

namespace quarn {

void UIEquipmentSlotContainer::Describe(Schema<UIEquipmentSlotContainer>& schema) {
    schema.Field("equipPosition", &UIEquipmentSlotContainer::equipPosition);
    schema.Field("uiContainer", &UIEquipmentSlotContainer::uiContainer).Required();
}

void UIEquipmentManager::Describe(Schema<UIEquipmentManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiEquipmentSlotTemplate", &UIEquipmentManager::uiEquipmentSlotTemplate).Required();
    schema.Field("uiEquipmentSlotContainers", &UIEquipmentManager::uiEquipmentSlotContainers);
    schema.Field("uiEquipmentList", &UIEquipmentManager::uiEquipmentList);
    schema.Field("uiCharacterInfo", &UIEquipmentManager::uiCharacterInfo);
}

// Updates the info card alone; the slots keep their contents until the next Setup.
void UIEquipmentManager::SetCharacter(std::shared_ptr<PlayerItem> value) {
    character = std::move(value);
    SetCardData(uiCharacterInfo, UIItemListFilter::IsCharacter(character.get()) ? character : nullptr);
}

void UIEquipmentManager::Show() {
    UIBase::Show();
    Setup();
}

void UIEquipmentManager::Hide() {
    UIBase::Hide();
    Clear();
}

void UIEquipmentManager::Setup() {
    if (!character)
        return;
    SetCardData(uiCharacterInfo, character);
    // The slots are made once and reused, so later calls only give them new data.
    if (slots.empty())
        CreateSlots();

    auto worn = character->EquippedItems();
    for (const auto& [position, slot] : slots) {
        slot->SetData(worn[position]);
        // An empty slot is made transparent instead of being hidden, since clicking it is how a
        // chosen piece is put on.
        slot->SetGraphicsAlpha(slot->IsEmpty() ? 0 : 1);
    }
    if (uiEquipmentList)
        FillList();
}

void UIEquipmentManager::CreateSlots() {
    for (const auto& [position, container] : uiEquipmentSlotContainers) {
        // A container without a position is skipped, and of two with the same position the first
        // wins. An empty string is therefore not a key in slots, which lets GetEquipmentPosition
        // use it for "not a slot".
        if (position.empty() || slots.contains(position))
            continue;
        UIItem& slot = uiEquipmentSlotTemplate.Create(container.Get());
        // A script finds the slot by this name, since an empty one has no label.
        slot.Self().name = position + "Slot";
        slot.Self().SetLocalScale(Vec3(1));
        Rect::Of(slot.Self()).SetAnchor(Anchor::Fill);
        slot.notShowEquippedStatus = true;
        slot.clickMode = UIDataItemClickMode::Default;
        slot.eventClick.Add(this, &UIEquipmentManager::OnClickUIEquipmentSlot);
        slots[position] = &slot;
    }
}

void UIEquipmentManager::FillList() {
    PlayerItems pieces = CachedItemsWhere([](const PlayerItem& item) {
        const EquipmentItem* equipment = item.EquipmentData();
        // Leaves out other players' items, anything that is not equipment, and pieces marked
        // isNotEqul.
        return item.playerId == CurrentPlayerId() && equipment && !equipment->isNotEqul;
    });
    PlayerItemSort::SortLevel(pieces);
    uiEquipmentList->selectable = true;
    uiEquipmentList->multipleSelection = false;
    uiEquipmentList->eventSelect.Add(this, &UIEquipmentManager::SelectItem);
    uiEquipmentList->eventDeselect.Add(this, &UIEquipmentManager::DeselectItem);
    uiEquipmentList->SetListItems(pieces);
}

void UIEquipmentManager::Clear() {
    if (uiCharacterInfo)
        uiCharacterInfo->Clear();
    if (uiEquipmentList)
        uiEquipmentList->ClearListItems();
}

void UIEquipmentManager::ClearSelectedItem() {
    if (selectedItem)
        selectedItem->Deselect(true);
    selectedItem = nullptr;
}

// A chosen piece takes precedence: it is sent for this position even if the slot is filled.
// Without one, a filled slot is emptied and an empty slot does nothing.
void UIEquipmentManager::OnClickUIEquipmentSlot(UIDataItemBase* ui) {
    const std::string position = GetEquipmentPosition(ui);
    const auto onSuccess = TiedTo(this, &UIEquipmentManager::OnSetEquipmentSuccess);
    const auto onError = TiedTo(this, &UIEquipmentManager::OnSetEquipmentFail);
    if (selectedItem) {
        GameInstance::GameService().EquipItem(character->id, selectedItem->data->id, position, onSuccess, onError);
        // Comes after the request, which reads the piece's id from the selected card. The choice
        // is dropped without waiting for the answer.
        ClearSelectedItem();
    } else if (const auto worn = slots.at(position)->data) {
        GameInstance::GameService().UnEquipItem(worn->id, onSuccess, onError);
    }
}

std::string UIEquipmentManager::GetEquipmentPosition(const UIDataItemBase* ui) const {
    // Compares the objects themselves, so an empty slot is found as well.
    for (const auto& [position, slot] : slots)
        if (slot.Get() == ui)
            return position;
    return {};
}

void UIEquipmentManager::OnSetEquipmentSuccess(const ItemResult& result) {
    // Has to precede Setup, which reads the worn and owned items afresh.
    GameInstance::OnGameServiceItemResult(result);
    Setup();
}

void UIEquipmentManager::OnSetEquipmentFail(const std::string& error) {
    GameInstance::ReportError(error);
}

}  // namespace quarn

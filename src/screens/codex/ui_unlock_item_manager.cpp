/*
 * Runs a codex page that lists item definitions by category and shows the selected one in detail.
 * Show asks the service for the collection records, fills the list from the definitions and
 * usually selects the first entry. The list does not wait for the answer, since the entries look
 * up their lock each frame. Hide empties both the list and the detail card.
 */
#include "screens/codex/ui_unlock_item_manager.h"

#include <span>

#include "core/definitions/game_database.h"
#include "engine/content/schema.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "screens/cards/ui_item.h"
#include "screens/codex/ui_unlock_item.h"

namespace quarn {
namespace {

using Page = UIUnlockItemManager;

// Pairs a category name with the page's flag for it, so that one loop can serve all categories.
struct Category {
    const char* name;
    bool Page::*isListed;
};

// The name is used twice: it must equal the `category` of the definitions, and with "is" in front
// it becomes the schema field, as "Fire" does for "isFire". Renaming one here changes both.
constexpr Category elements[] = {{"Fire", &Page::isFire}, {"Water", &Page::isWater}, {"Earth", &Page::isEarth},
                                 {"Wind", &Page::isWind}, {"Dark", &Page::isDark},   {"Light", &Page::isLight}};
constexpr Category slots[] = {{"Weapon", &Page::isWeapon}, {"Armor", &Page::isArmor}, {"Acc", &Page::isAcc}};

// The outer loop runs over the items, so the ids keep the database's order and are not grouped by
// category. The names in one table differ, so an item matches at most once. With isFire and isWind
// on, a character of category "Wind" is added by the fourth row.
template <class Kind>
void AddGroup(const Page& page, std::span<const Category> categories, std::vector<std::string>& ids) {
    for (const BaseItem* item : Database().items)
        for (const Category& category : categories)
            if (page.*category.isListed && dynamic_cast<const Kind*>(item) && item->category == category.name)
                ids.push_back(item->Id());
}

}  // namespace

void UIUnlockItemManager::Describe(Schema<UIUnlockItemManager>& schema) {
    schema.Base<UIBase>();
    schema.Field("uiSelectedInfo", &Page::uiSelectedInfo);
    schema.Field("uiUnlockItemList", &Page::uiUnlockItemList);
    schema.Field("showCharacter", &Page::showCharacter);
    schema.Field("showEquipment", &Page::showEquipment);
    schema.Field("dontSelectFirstEntryOnShow", &Page::dontSelectFirstEntryOnShow);
    // Spans let one loop take both tables, whose lengths differ.
    for (const auto group : std::initializer_list<std::span<const Category>>{elements, slots})
        for (const Category& category : group)
            schema.Field(std::string("is") + category.name, category.isListed);
}

void UIUnlockItemManager::Show() {
    UIBase::Show();
    if (!uiUnlockItemList)
        return;
    RequestUnlocks();

    uiUnlockItemList->selectable = true;
    uiUnlockItemList->multipleSelection = false;
    // The handlers and the selection mode are set before the entries are made.
    uiUnlockItemList->eventSelect.Add(this, &Page::SelectItem);
    uiUnlockItemList->eventDeselect.Add(this, &Page::DeselectItem);
    uiUnlockItemList->SetListItems(ListedIds());

    // Leaves without filling the detail card.
    if (dontSelectFirstEntryOnShow)
        return uiUnlockItemList->DeselectedItems(nullptr);
    if (const auto& entries = uiUnlockItemList->UIEntries(); !entries.empty()) {
        entries.front().ui->Select(false);
        // Called directly, so the detail card is filled here for the first entry without relying
        // on the select event.
        SelectItem(entries.front().ui.Get());
    } else if (uiSelectedInfo) {
        // Nothing is listed, so the detail card is emptied and hidden. SelectItem shows it again
        // later.
        uiSelectedInfo->SetData(nullptr);
        uiSelectedInfo->Hide();
    }
}

void UIUnlockItemManager::Hide() {
    UIBase::Hide();
    SetCardData(uiSelectedInfo, nullptr);
    if (uiUnlockItemList)
        uiUnlockItemList->ClearListItems();
}

// `ui` must be an entry of this page's list, since the cast is unchecked. The detail card gets a
// newly built item, not one that the player owns.
void UIUnlockItemManager::SelectItem(UIDataItemBase* ui) {
    if (!uiSelectedInfo)
        return;
    uiSelectedInfo->Show();
    uiSelectedInfo->SetData(static_cast<UIUnlockItem*>(ui)->GetPlayerItem());
}

// The kind flags come first: isFire has no effect unless showCharacter is on, and showCharacter
// lists nothing unless some element is on. Characters come before equipment.
std::vector<std::string> UIUnlockItemManager::ListedIds() const {
    std::vector<std::string> ids;
    if (showCharacter)
        AddGroup<CharacterItem>(*this, elements, ids);
    if (showEquipment)
        AddGroup<EquipmentItem>(*this, slots, ids);
    return ids;
}

// No result that gives an item carries its collection record, so the cache is as old as the login.
void UIUnlockItemManager::RequestUnlocks() {
    const auto onSuccess = [this](const UnlockItemListResult& result) {
        // The records are handed over before the redraw, so that the detail card draws from the
        // new state.
        GameInstance::OnGameServiceUnlockItemListResult(result);
        if (uiSelectedInfo && !uiSelectedInfo->IsEmpty())
            uiSelectedInfo->ForceUpdate();
    };
    // The success callback uses the page and is therefore tied to it. ReportError uses nothing of
    // the page and is passed as it is.
    GameInstance::GameService().GetUnlockItemList(TiedTo(this, onSuccess), GameInstance::ReportError);
}

}  // namespace quarn

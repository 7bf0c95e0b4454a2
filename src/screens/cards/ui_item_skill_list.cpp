/*
 * Fills a skill list from the character on an item card and hides the list when there is nothing
 * to show. OnCreate subscribes to the card's updates, and each update runs OnItemDataUpdate again.
 */
#include "screens/cards/ui_item_skill_list.h"

#include "core/definitions/character_item.h"
#include "engine/content/schema.h"
#include "screens/cards/ui_item.h"
#include "screens/cards/ui_skill.h"

namespace quarn {

void UIItemSkillList::Describe(Schema<UIItemSkillList>& schema) {
    schema.Field("uiItem", &UIItemSkillList::uiItem);
    schema.Field("uiSkillList", &UIItemSkillList::uiSkillList);
}

void UIItemSkillList::OnCreate() {
    if (!uiItem)
        return;
    uiItem->eventUpdate.Add(this, &UIItemSkillList::OnItemDataUpdate);
    // A card on a page that has never been shown gets its record before this component is created.
    if (uiItem->data)
        OnItemDataUpdate();
}

// Without a card OnCreate subscribes to nothing, so no update would ever hide the list.
void UIItemSkillList::OnStart() {
    if (uiSkillList && !uiItem)
        uiSkillList->Hide();
}

// Reads `uiItem` unchecked, because OnCreate subscribes and calls this after making sure that it
// is set.
void UIItemSkillList::OnItemDataUpdate() {
    if (!uiSkillList)
        return;
    const CharacterItem* character = uiItem->data ? uiItem->data->CharacterData() : nullptr;
    // Materials have character data too, but their skills are not shown.
    if (!character || character->isMaterial) {
        uiSkillList->Hide();
        return;
    }
    uiSkillList->SetListItems(character->skills);
    uiSkillList->Show();
}

}  // namespace quarn

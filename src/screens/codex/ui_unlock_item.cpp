/*
 * Shows codex entries, each holding only a definition's id, as locked or unlocked item cards. The
 * list gives every entry its id as a record, and the entry builds a stand-alone item from it for
 * the card to draw. The lock is looked up separately in each frame.
 */
#include "screens/codex/ui_unlock_item.h"

#include "core/records/player_progress.h"
#include "engine/content/schema.h"
#include "screens/cards/ui_item.h"

namespace quarn {

void UIUnlockItem::Describe(Schema<UIUnlockItem>& schema) {
    schema.Base<UIDataItem<std::string>>();
    schema.Field("uiItem", &UIUnlockItem::uiItem);
    schema.Field("lockObject", &UIUnlockItem::lockObject);
    schema.Field("unlockObject", &UIUnlockItem::unlockObject);
}

// Asking every frame lets an entry unlock as soon as the collection records change, with no
// rebuild of the list. An entry without an id counts as locked.
void UIUnlockItem::OnFrame() {
    UIDataItem::OnFrame();
    const bool isUnlocked = data && PlayerUnlockItem::IsUnlock(*data);
    SetActive(lockObject, !isUnlocked);
    SetActive(unlockObject, isUnlocked);
}

void UIUnlockItem::UpdateData() {
    if (uiItem)
        uiItem->data = GetPlayerItem();
}

void UIUnlockItem::Clear() {
    if (uiItem)
        uiItem->Clear();
}

// Never returns null. Without an id the item has an empty `dataId`.
std::shared_ptr<PlayerItem> UIUnlockItem::GetPlayerItem() const {
    auto item = std::make_shared<PlayerItem>();
    if (data)
        item->dataId = *data;
    return item;
}

void UIUnlockItemList::Describe(Schema<UIUnlockItemList>& schema) {
    schema.Base<UIDataItemList>();
}

// The id serves both as the entry's key in the list and as its record.
UIUnlockItem* UIUnlockItemList::SetListItem(const std::string& id) {
    UIUnlockItem* entry = UIDataItemList::SetListItem(id);
    if (entry)
        entry->SetData(std::make_shared<std::string>(id));
    return entry;
}

// Clears first, so entries of a former set of ids do not linger. The callback runs after the entry
// has its record and may read it.
void UIUnlockItemList::SetListItems(const std::vector<std::string>& ids,
                                    const std::function<void(UIUnlockItem&)>& onSetListItem) {
    ClearListItems();
    for (const std::string& id : ids)
        if (UIUnlockItem* entry = SetListItem(id); entry && onSetListItem)
            onSetListItem(*entry);
}

}  // namespace quarn

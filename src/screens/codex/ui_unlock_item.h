// An entry of the codex, whose record is a definition's id, and the list of such entries.
#pragma once

#include <functional>

#include "core/ui_library/ui_data_item_list.h"

namespace quarn {

class UIItem;
struct PlayerItem;

class UIUnlockItem : public UIDataItem<std::string> {
public:
    Ref<UIItem> uiItem;
    /// Active until the player has owned such an item, and from then on.
    Ref<Object> lockObject, unlockObject;

    static void Describe(Schema<UIUnlockItem>& schema);

    void OnFrame() override;
    void UpdateData() override;
    void Clear() override;
    bool IsEmpty() const override { return !data || data->empty(); }

    /// A new item of this definition at level 1, which belongs to nobody.
    std::shared_ptr<PlayerItem> GetPlayerItem() const;
};

using UIUnlockItemEvent = Event<UIUnlockItem*>;

class UIUnlockItemList : public UIDataItemList<UIUnlockItem, std::string> {
public:
    static void Describe(Schema<UIUnlockItemList>& schema);

    UIUnlockItem* SetListItem(const std::string& id) override;
    /// Replaces all entries.
    void SetListItems(const std::vector<std::string>& ids,
                      const std::function<void(UIUnlockItem&)>& onSetListItem = {});
    /// Whether a selected entry has this id.
    bool ContainsItemWithDataId(const std::string& dataId) { return std::ranges::count(GetSelectedIdList(), dataId); }
};

}  // namespace quarn

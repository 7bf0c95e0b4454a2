/*
 * Decides which item records a screen lists, by kind and by category. The tests take a possibly
 * null record and answer false for null, and Filter combines them with the flags and names of a
 * setting. CachedItemsWhere walks the whole item cache with a test of the caller's choice.
 */
#include "screens/cards/ui_item_list_filter.h"

#include "core/definitions/base_item.h"
#include "engine/content/schema.h"

namespace quarn {

void UIItemListFilterSetting::Describe(Schema<UIItemListFilterSetting>& schema) {
    schema.Field("showCharacter", &UIItemListFilterSetting::showCharacter);
    schema.Field("showEquipment", &UIItemListFilterSetting::showEquipment);
    schema.Field("category", &UIItemListFilterSetting::category);
    schema.Field("exceptCategory", &UIItemListFilterSetting::exceptCategory);
}

bool UIItemListFilter::IsCharacter(const PlayerItem* item) {
    return item && item->CharacterData();
}

bool UIItemListFilter::IsEquipment(const PlayerItem* item) {
    return item && item->EquipmentData();
}

bool UIItemListFilter::MatchCategory(const PlayerItem* item, const std::string& category) {
    const BaseItem* definition = item ? item->ItemData() : nullptr;
    return definition && definition->category == category;
}

// The flags must equal the item's kind, not merely allow it. With showCharacter on and
// showEquipment off, a character passes and equipment fails, while an item that is neither needs
// both flags off.
bool UIItemListFilter::Filter(const PlayerItem* item, const UIItemListFilterSetting& setting) {
    return IsCharacter(item) == setting.showCharacter && IsEquipment(item) == setting.showEquipment &&
           (setting.category.empty() || MatchCategory(item, setting.category)) &&
           (setting.exceptCategory.empty() || !MatchCategory(item, setting.exceptCategory));
}

// The result shares its records with the cache, so a change to one shows in both.
PlayerItems CachedItemsWhere(const std::function<bool(const PlayerItem&)>& passes) {
    PlayerItems items;
    for (const auto& [id, item] : PlayerItem::DataMap())
        if (passes(*item))
            items.push_back(item);
    return items;
}

}  // namespace quarn

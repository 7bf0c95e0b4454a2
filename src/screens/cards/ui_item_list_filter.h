// Which of the player's items a screen lists.
#pragma once

#include <functional>

#include "core/records/player_item.h"

namespace quarn {

/// One kind at a time: with both flags on nothing passes.
struct UIItemListFilterSetting {
    bool showCharacter = false;
    bool showEquipment = false;
    /// Empty means any.
    std::string category;
    /// Keeps the materials, which are characters too, off a page of heroes.
    std::string exceptCategory;

    static void Describe(Schema<UIItemListFilterSetting>& schema);
};

class UIItemListFilter {
public:
    static bool IsCharacter(const PlayerItem* item);
    static bool IsEquipment(const PlayerItem* item);
    static bool MatchCategory(const PlayerItem* item, const std::string& category);
    static bool Filter(const PlayerItem* item, const UIItemListFilterSetting& setting);
};

/// The cached items that pass, in no particular order.
PlayerItems CachedItemsWhere(const std::function<bool(const PlayerItem&)>& passes);

}  // namespace quarn

// So many of an item: a reward, a material, or a drop with its chance.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/definition.h"

namespace quarn {

class BaseItem;

struct ItemAmount {
    const BaseItem* item = nullptr;
    int amount = 0;

    /// Empty without an item.
    std::string Id() const;
    /// Empty when it amounts to nothing.
    std::string ToJson() const;

    static void Describe(Schema<ItemAmount>& schema);
};

struct ItemDrop : ItemAmount {
    /// From 0 to 1.
    float randomRate = 0;

    std::string ToJson() const;

    static void Describe(Schema<ItemDrop>& schema);
};

}  // namespace quarn

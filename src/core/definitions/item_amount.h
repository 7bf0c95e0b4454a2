// So many of an item: a reward, a material, or a drop with its chance.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/definition.h"

namespace quarn {

class BaseItem;
class CharacterItem;
class EquipmentItem;

template <class T>
struct BaseItemAmount {
    const T* item = nullptr;
    int amount = 0;

    /// Empty without an item.
    std::string Id() const;
    /// Empty when it amounts to nothing.
    std::string ToJson() const;

    static void Describe(Schema<BaseItemAmount>& schema);
};

template <class T>
struct BaseItemDrop : BaseItemAmount<T> {
    /// From 0 to 1.
    float randomRate = 0;

    std::string ToJson() const;

    static void Describe(Schema<BaseItemDrop>& schema);
};

using ItemAmount = BaseItemAmount<BaseItem>;
using ItemDrop = BaseItemDrop<BaseItem>;

// For a field that takes only one kind of item.
using CharacterItemAmount = BaseItemAmount<CharacterItem>;
using CharacterItemDrop = BaseItemDrop<CharacterItem>;
using EquipmentItemAmount = BaseItemAmount<EquipmentItem>;
using EquipmentItemDrop = BaseItemDrop<EquipmentItem>;

}  // namespace quarn

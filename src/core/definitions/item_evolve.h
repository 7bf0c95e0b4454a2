// The recipe by which one item becomes another, and the records from which an author derives the next form.
#pragma once

#include <vector>

#include "core/definitions/item_amount.h"

namespace quarn {

class ItemTier;

struct SpecificItemEvolveBase {
    /// Several entries of one item add up.
    std::vector<ItemAmount> requiredMaterials;

    virtual ~SpecificItemEvolveBase() = default;

    /// Null when the item cannot evolve.
    virtual const BaseItem* GetEvolveItem() const = 0;
    std::string ToJson() const;
};

/// A character evolves into a character, and equipment into equipment.
template <class T>
struct SpecificItemEvolve : SpecificItemEvolveBase {
    const T* evolveItem = nullptr;

    const BaseItem* GetEvolveItem() const override { return evolveItem; }
    /// An empty recipe of the same kind.
    SpecificItemEvolve Create() const { return {}; }
    SpecificItemEvolve Clone() const { return *this; }

    static void Describe(Schema<SpecificItemEvolve>& schema);
};

/// For authoring only: the factors between a tier's tables and those of the next.
struct GenericItemEvolve {
    int price = 0;
    float expRate = 1;
    float sellPriceRate = 1;
    float levelUpPriceRate = 1;
    float rewardExpRate = 1;

    static void Describe(Schema<GenericItemEvolve>& schema);
};

/// For authoring only: what sets the next form apart from the item that it is made from.
struct CreateEvolveItemData {
    std::string title;
    std::string description;
    std::string materialText;
    Sprite icon;
    const ItemTier* itemTier = nullptr;
    float attributesRate = 0;

    static void Describe(Schema<CreateEvolveItemData>& schema);
};

}  // namespace quarn

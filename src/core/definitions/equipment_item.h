// Something that a character wears for its stats.
#pragma once

#include "core/definitions/base_item.h"

namespace quarn {

class EquipmentItem;

using EquipmentItemEvolve = SpecificItemEvolve<EquipmentItem>;

class EquipmentItem : public BaseActorItem {
public:
    /// The same at every level, on top of `attributes`.
    CalculationAttributes extraAttributes;
    std::vector<std::string> equippablePositions;
    EquipmentItemEvolve evolveInfo;
    /// The equipment screen leaves it out.
    bool isNotEqul = false;
    /// Never offered as level-up material.
    bool isNotLavelUo = false;

    const SpecificItemEvolveBase& GetSpecificItemEvolve() const override { return evolveInfo; }
    std::string ToJson() const override;

    static void Describe(Schema<EquipmentItem>& schema);

private:
    const char* ClassName() const override { return "EquipmentItem"; }
};

}  // namespace quarn

#include "core/definitions/item_evolve.h"

#include "core/definitions/character_item.h"
#include "core/definitions/equipment_item.h"
#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::string SpecificItemEvolveBase::ToJson() const {
    const BaseItem* target = GetEvolveItem();
    return JsonObject()
        .Add("requiredMaterials", requiredMaterials)
        .Add("evolveItem", target ? target->Id() : std::string())
        .Text();
}

template <class T>
void SpecificItemEvolve<T>::Describe(Schema<SpecificItemEvolve>& schema) {
    schema.Field("requiredMaterials", &SpecificItemEvolve::requiredMaterials);
    schema.Field("evolveItem", &SpecificItemEvolve::evolveItem);
}

template struct SpecificItemEvolve<CharacterItem>;
template struct SpecificItemEvolve<EquipmentItem>;

void GenericItemEvolve::Describe(Schema<GenericItemEvolve>& schema) {
    schema.Field("price", &GenericItemEvolve::price).AtLeast(0);
    schema.Field("expRate", &GenericItemEvolve::expRate).AtLeast(0);
    schema.Field("sellPriceRate", &GenericItemEvolve::sellPriceRate).AtLeast(0);
    schema.Field("levelUpPriceRate", &GenericItemEvolve::levelUpPriceRate).AtLeast(0);
    schema.Field("rewardExpRate", &GenericItemEvolve::rewardExpRate).AtLeast(0);
}

void CreateEvolveItemData::Describe(Schema<CreateEvolveItemData>& schema) {
    schema.Field("title", &CreateEvolveItemData::title);
    schema.Field("description", &CreateEvolveItemData::description);
    schema.Field("materialText", &CreateEvolveItemData::materialText);
    schema.Field("icon", &CreateEvolveItemData::icon);
    schema.Field("itemTier", &CreateEvolveItemData::itemTier);
    schema.Field("attributesRate", &CreateEvolveItemData::attributesRate).AtLeast(0);
}

}  // namespace quarn

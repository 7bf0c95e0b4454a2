/*
 * Extends the JSON and the schema of `BaseActorItem` with what equipment adds.
 */
#include "core/definitions/equipment_item.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

// Starts from the base class's JSON text and adds the positions to that object, so a key added in
// the base appears here too.
std::string EquipmentItem::ToJson() const {
    return JsonObject(BaseActorItem::ToJson()).Add("equippablePositions", equippablePositions).Text();
}

void EquipmentItem::Describe(Schema<EquipmentItem>& schema) {
    schema.Base<BaseActorItem>();
    schema.Field("extraAttributes", &EquipmentItem::extraAttributes);
    schema.Field("equippablePositions", &EquipmentItem::equippablePositions);
    schema.Field("evolveInfo", &EquipmentItem::evolveInfo);
    schema.Field("isNotEqul", &EquipmentItem::isNotEqul);
    schema.Field("isNotLavelUo", &EquipmentItem::isNotLavelUo);
}

}  // namespace quarn

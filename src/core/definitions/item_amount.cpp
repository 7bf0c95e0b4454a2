#include "core/definitions/item_amount.h"

#include "core/definitions/character_item.h"
#include "core/definitions/equipment_item.h"
#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

template <class T>
std::string BaseItemAmount<T>::Id() const {
    return item ? item->Id() : std::string();
}

template <class T>
std::string BaseItemAmount<T>::ToJson() const {
    if (Id().empty() || amount <= 0)
        return {};
    return JsonObject().Add("id", Id()).Add("amount", amount).Text();
}

template <class T>
void BaseItemAmount<T>::Describe(Schema<BaseItemAmount>& schema) {
    schema.Field("item", &BaseItemAmount::item);
    // Each unit of what does not stack becomes a record.
    schema.Field("amount", &BaseItemAmount::amount).Range(0, 10'000);
}

template <class T>
std::string BaseItemDrop<T>::ToJson() const {
    const std::string start = BaseItemAmount<T>::ToJson();
    return start.empty() ? start : JsonObject(start).Add("randomRate", randomRate).Text();
}

template <class T>
void BaseItemDrop<T>::Describe(Schema<BaseItemDrop>& schema) {
    schema.template Base<BaseItemAmount<T>>();
    schema.Field("randomRate", &BaseItemDrop::randomRate).Range(0, 1);
}

template struct BaseItemAmount<BaseItem>;
template struct BaseItemDrop<BaseItem>;
template struct BaseItemAmount<CharacterItem>;
template struct BaseItemDrop<CharacterItem>;
template struct BaseItemAmount<EquipmentItem>;
template struct BaseItemDrop<EquipmentItem>;

}  // namespace quarn

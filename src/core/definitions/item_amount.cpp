#include "core/definitions/item_amount.h"

#include "core/definitions/base_item.h"
#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::string ItemAmount::Id() const {
    return item ? item->Id() : std::string();
}

std::string ItemAmount::ToJson() const {
    if (Id().empty() || amount <= 0)
        return {};
    return JsonObject().Add("id", Id()).Add("amount", amount).Text();
}

void ItemAmount::Describe(Schema<ItemAmount>& schema) {
    schema.Field("item", &ItemAmount::item);
    // Each unit of what does not stack becomes a record.
    schema.Field("amount", &ItemAmount::amount).Range(0, 10'000);
}

std::string ItemDrop::ToJson() const {
    const std::string start = ItemAmount::ToJson();
    return start.empty() ? start : JsonObject(start).Add("randomRate", randomRate).Text();
}

void ItemDrop::Describe(Schema<ItemDrop>& schema) {
    schema.Base<ItemAmount>();
    schema.Field("randomRate", &ItemDrop::randomRate).Range(0, 1);
}

}  // namespace quarn

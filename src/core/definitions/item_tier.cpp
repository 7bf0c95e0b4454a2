#include "core/definitions/item_tier.h"

#include "core/stats/json_object.h"
#include "core/stats/level.h"
#include "engine/content/schema.h"

namespace quarn {

std::string ItemTier::ToJson() const {
    return JsonObject()
        .Add("id", Id())
        .Add("maxLevel", maxLevel)
        .Add("expTable", expTable)
        .Add("sellPriceTable", sellPriceTable)
        .Add("levelUpPriceTable", levelUpPriceTable)
        .Add("rewardExpTable", rewardExpTable)
        .Add("evolvePrice", evolvePrice)
        .Add("sortWeight", sortWeight)
        .Text();
}

void ItemTier::Describe(Schema<ItemTier>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("icon", &ItemTier::icon);
    schema.Field("color", &ItemTier::color);
    schema.Field("maxLevel", &ItemTier::maxLevel).Range(0, highestLevel);
    schema.Field("expTable", &ItemTier::expTable);
    schema.Field("sellPriceTable", &ItemTier::sellPriceTable);
    schema.Field("levelUpPriceTable", &ItemTier::levelUpPriceTable);
    schema.Field("rewardExpTable", &ItemTier::rewardExpTable);
    schema.Field("evolvePrice", &ItemTier::evolvePrice).AtLeast(0);
    schema.Field("sortWeight", &ItemTier::sortWeight).Range(0, 65535);
}

}  // namespace quarn

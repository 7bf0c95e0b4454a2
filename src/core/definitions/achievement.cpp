/*
 * Describes an achievement's fields to the content schema and writes its goal and rewards out as
 * JSON.
 */
#include "core/definitions/achievement.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::string Achievement::ToJson() const {
    // The id, title, description and icon are left out of this text, so whoever needs to tell one
    // achievement from another must pair it with the id.
    return JsonObject()
        .Add("type", type)
        .Add("targetAmount", targetAmount)
        .Add("rewardSoftCurrency", rewardSoftCurrency)
        .Add("rewardHardCurrency", rewardHardCurrency)
        .Add("rewardPlayerExp", rewardPlayerExp)
        .Add("rewardItems", rewardItems)
        .Text();
}

void Achievement::Describe(Schema<Achievement>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("icon", &Achievement::icon);
    schema.Field("type", &Achievement::type);
    // Zero is allowed here and for the rewards below, so a reward that is not paid can keep its
    // default.
    schema.Field("targetAmount", &Achievement::targetAmount).AtLeast(0);
    schema.Field("rewardSoftCurrency", &Achievement::rewardSoftCurrency).AtLeast(0);
    schema.Field("rewardHardCurrency", &Achievement::rewardHardCurrency).AtLeast(0);
    schema.Field("rewardPlayerExp", &Achievement::rewardPlayerExp).AtLeast(0);
    schema.Field("rewardItems", &Achievement::rewardItems);
}

}  // namespace quarn

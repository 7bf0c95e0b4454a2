/*
 * Describes an arena rank's fields to the content schema and writes its threshold and rewards out
 * as JSON.
 */
#include "core/definitions/arena_rank.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::string ArenaRank::ToJson() const {
    // The id is the definition's name and not its title, so a new title leaves the exported id as
    // it was. The two sprites are described below but not exported.
    return JsonObject()
        .Add("id", Id())
        .Add("scoreToRankUp", scoreToRankUp)
        .Add("rewardSoftCurrency", rewardSoftCurrency)
        .Add("rewardHardCurrency", rewardHardCurrency)
        .Add("rewardItems", rewardItems)
        .Text();
}

void ArenaRank::Describe(Schema<ArenaRank>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("icon", &ArenaRank::icon);
    schema.Field("highlight", &ArenaRank::highlight);
    schema.Field("scoreToRankUp", &ArenaRank::scoreToRankUp);
    schema.Field("rewardSoftCurrency", &ArenaRank::rewardSoftCurrency).AtLeast(0);
    schema.Field("rewardHardCurrency", &ArenaRank::rewardHardCurrency).AtLeast(0);
    schema.Field("rewardItems", &ArenaRank::rewardItems);
}

}  // namespace quarn

#include "core/definitions/loot_box.h"

#include <algorithm>

#include "core/stats/json_object.h"
#include "core/stats/weighted_randomizer.h"
#include "engine/content/schema.h"

namespace quarn {

std::string LootBoxPack::ToJson() const {
    return JsonObject().Add("openAmount", openAmount).Add("price", price).Text();
}

void LootBoxPack::Describe(Schema<LootBoxPack>& schema) {
    schema.Field("openAmount", &LootBoxPack::openAmount).Range(0, 1000);
    schema.Field("price", &LootBoxPack::price).AtLeast(0);
}

std::string LootBoxReward::ToJson() const {
    const std::string start = rewardItem.ToJson();
    return start.empty() ? start : JsonObject(start).Add("randomWeight", randomWeight).Text();
}

void LootBoxReward::Describe(Schema<LootBoxReward>& schema) {
    schema.Field(
        "item", [](LootBoxReward & self) -> auto& { return self.rewardItem.item; });
    schema
        .Field(
            "amount", [](LootBoxReward & self) -> auto& { return self.rewardItem.amount; })
        .AtLeast(0);
    schema.Field("randomWeight", &LootBoxReward::randomWeight).AtLeast(0);
}

const LootBoxReward* LootBox::RandomReward() const {
    return PickByWeight(lootboxRewards);
}

std::string LootBox::ToJson() const {
    return JsonObject()
        .Add("id", Id())
        .Add("requirementType", requirementType)
        .Add("lootboxPacks", lootboxPacks)
        .Add("lootboxRewards", lootboxRewards)
        .Text();
}

void LootBox::Describe(Schema<LootBox>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("icon", &LootBox::icon);
    schema.Field("highlight", &LootBox::highlight);
    schema.Field("requirementType", &LootBox::requirementType);
    schema.Field("lootboxPacks", &LootBox::lootboxPacks);
    schema.Field("lootboxRewards", &LootBox::lootboxRewards);
    schema.Field("Stamina", &LootBox::Stamina).AtLeast(0);
    schema.Field("Research", &LootBox::Research).AtLeast(0);
    schema.Field("isPack", &LootBox::isPack);
    schema.Field("isCharacter", &LootBox::isCharacter);
    schema.Field("isItem", &LootBox::isItem);
    schema.Field("isMaterial", &LootBox::isMaterial);
    schema.Field("isGold", &LootBox::isGold);
    schema.Field("isStamina", &LootBox::isStamina);
    schema.Field("isMassage", &LootBox::isMassage);
    schema.Field("isCoupon", &LootBox::isCoupon);
    schema.Field("massageStr", &LootBox::massageStr);
    schema.Check([](const LootBox& box) -> std::string {
        if (box.lootboxPacks.empty())
            return "the box '" + box.name + "' has no lootboxPacks";
        // A box of stamina or research material needs no items, as long as no pack draws any.
        const bool draws = std::ranges::any_of(box.lootboxPacks, &LootBoxPack::openAmount);
        if (box.lootboxRewards.empty() && (draws || (box.Stamina == 0 && box.Research == 0)))
            return "the box '" + box.name + "' has no lootboxRewards";
        return {};
    });
}

}  // namespace quarn

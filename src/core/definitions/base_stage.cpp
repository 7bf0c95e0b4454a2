/*
 * Works out what a stage charges and lists its drops, writes it as JSON and registers its fields
 * with the content schema. One table ties each side-dungeon kind to its flag and its cost field.
 * The cost lookups, the JSON and the schema all walk that table, so a kind added there reaches all
 * of them. Plain stage stamina is not in the table and is the fallback.
 */
#include "core/definitions/base_stage.h"

#include <set>

#include "core/records/player_item.h"
#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

namespace {

// One row per kind. The member pointers let a loop read the flag and the cost of whichever stage
// it is given.
struct SideDungeon {
    StaminaKind kind;
    const char* flagName;
    bool BaseStage::*flag;
    const char* costName;
    int BaseStage::*cost;
};

// The order of the rows decides which flag wins in `Cost`. The names are also keys in the schema,
// and the cost names are keys in the JSON, so renaming one changes both formats.
constexpr SideDungeon sideDungeons[] = {
    {StaminaKind::Gold, "isGold", &BaseStage::isGold, "requireGoldStamina", &BaseStage::requireGoldStamina},
    {StaminaKind::Item, "isItem", &BaseStage::isItem, "requireItemStamina", &BaseStage::requireItemStamina},
    {StaminaKind::Hero, "isHero", &BaseStage::isHero, "requireHeroStamina", &BaseStage::requireHeroStamina},
    {StaminaKind::Exp, "isExp", &BaseStage::isExp, "requireExpStamina", &BaseStage::requireExpStamina},
    {StaminaKind::Dragon, "isDragon", &BaseStage::isDragon, "requireDragonStamina", &BaseStage::requireDragonStamina},
    {StaminaKind::Boss, "isBoss", &BaseStage::isBoss, "requireBossStamina", &BaseStage::requireBossStamina},
};

// An empty result means that both ranges hold. Equal bounds pass, and only the first bad range is
// reported: with soft 10 to 5 and hard 9 to 3, the message names the soft one.
std::string CheckRewardRanges(const BaseStage& stage) {
    if (stage.randomSoftCurrencyMinAmount > stage.randomSoftCurrencyMaxAmount)
        return "the randomSoftCurrencyMinAmount of '" + stage.name + "' is above its maximum";
    if (stage.randomHardCurrencyMinAmount > stage.randomHardCurrencyMaxAmount)
        return "the randomHardCurrencyMinAmount of '" + stage.name + "' is above its maximum";
    return {};
}

}  // namespace

// Returns at the first flag that is set. With `isItem` and `isHero` both set and costs of 8 and
// 12, the result is Item and 8.
StaminaCost BaseStage::Cost() const {
    for (const SideDungeon& dungeon : sideDungeons)
        if (this->*dungeon.flag)
            return {dungeon.kind, this->*dungeon.cost};
    return {StaminaKind::Stage, requireStamina};
}

// Ignores the flags, unlike `Cost`. A kind that is neither in the table nor `Stage` gives 0.
int BaseStage::RequiredStamina(StaminaKind kind) const {
    for (const SideDungeon& dungeon : sideDungeons)
        if (dungeon.kind == kind)
            return this->*dungeon.cost;
    return kind == StaminaKind::Stage ? requireStamina : 0;
}

PlayerItems BaseStage::GetRewardItems() const {
    PlayerItems items;
    std::set<std::string> listed;
    for (const ItemDrop& drop : rewardItems) {
        // The null test comes first, so a drop without an item never reaches `Id()`. A repeated id
        // fails to insert, so drops A, B, A give A, B.
        if (!drop.item || !listed.insert(drop.Id()).second)
            continue;
        auto& item = items.emplace_back(std::make_shared<PlayerItem>());
        item->id = item->dataId = drop.Id();
    }
    return items;
}

std::string BaseStage::ToJson() const {
    std::vector<std::string> unlockedIds;
    // An empty entry becomes an empty string, so the JSON list keeps the length and order of
    // `unlockStages`.
    for (const BaseStage* stage : unlockStages)
        unlockedIds.push_back(stage ? stage->Id() : std::string());

    JsonObject json;
    json.Add("id", Id()).Add("requireStamina", requireStamina);
    for (const SideDungeon& dungeon : sideDungeons)
        json.Add(dungeon.costName, this->*dungeon.cost);
    return json.Add("randomSoftCurrencyMinAmount", randomSoftCurrencyMinAmount)
        .Add("randomSoftCurrencyMaxAmount", randomSoftCurrencyMaxAmount)
        .Add("randomHardCurrencyMinAmount", randomHardCurrencyMinAmount)
        .Add("randomHardCurrencyMaxAmount", randomHardCurrencyMaxAmount)
        .Add("rewardPlayerExp", rewardPlayerExp)
        .Add("rewardCharacterExp", rewardCharacterExp)
        .Add("rewardItems", rewardItems)
        .Add("unlockStages", unlockedIds)
        .Text();
}

void BaseStage::Describe(Schema<BaseStage>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("stageNumber", &BaseStage::stageNumber);
    schema.Field("icon", &BaseStage::icon);
    schema.Field("requireStamina", &BaseStage::requireStamina).AtLeast(0);
    for (const SideDungeon& dungeon : sideDungeons) {
        schema.Field(dungeon.flagName, dungeon.flag);
        schema.Field(dungeon.costName, dungeon.cost).AtLeast(0);
    }
    schema.Field("randomSoftCurrencyMinAmount", &BaseStage::randomSoftCurrencyMinAmount).AtLeast(0);
    schema.Field("randomSoftCurrencyMaxAmount", &BaseStage::randomSoftCurrencyMaxAmount).AtLeast(0);
    schema.Field("randomHardCurrencyMinAmount", &BaseStage::randomHardCurrencyMinAmount).AtLeast(0);
    schema.Field("randomHardCurrencyMaxAmount", &BaseStage::randomHardCurrencyMaxAmount).AtLeast(0);
    schema.Field("rewardPlayerExp", &BaseStage::rewardPlayerExp).AtLeast(0);
    schema.Field("rewardCharacterExp", &BaseStage::rewardCharacterExp).AtLeast(0);
    schema.Field("rewardItems", &BaseStage::rewardItems);
    schema.Field("unlockStages", &BaseStage::unlockStages);
    // `AtLeast` bounds each amount by itself; comparing a minimum with its maximum needs the whole
    // stage.
    schema.Check(CheckRewardRanges);
}

}  // namespace quarn

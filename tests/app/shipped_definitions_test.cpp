// What the shipped definitions must keep to, beyond what loading them checks.
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "balance/auto_battler.h"
#include "battle/definitions/skill.h"
#include "core/definitions/elemental.h"
#include "core/definitions/game_database.h"
#include "core/definitions/stage.h"
#include "core/records/records.h"
#include "instance/game_instance.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::HasSubstr;

class ShippedDefinitions : public GameTest {
protected:
    ShippedDefinitions() { Start(); }

    // Compares pointers, not just ids, so a definition also fails when another one with the same
    // id has taken its place in the map.
    template <class T>
    void ExpectAllListed(const IdMap<T>& map) {
        for (const T* definition : Content::Current().All<T>())
            EXPECT_EQ(map.Find(definition->Id()), definition) << definition->name << " is not listed in game.xml";
    }
};

// Drops the sign, since a text gives the size of a change: -0.25 becomes 25. Shares under half a
// percent become 0.
int Percent(float share) {
    return static_cast<int>(std::lround(std::abs(share) * 100));
}

// Collects the whole numbers that stand directly before a percent sign, each once: "20% now, 5%
// later, 20% again" gives {5, 20}. Of "12.5%" it would see only the 5, so the texts must use whole
// percents.
std::set<int> PercentsIn(const std::string& text) {
    static const std::regex percent("(\\d+)%");
    std::set<int> found;
    for (std::sregex_iterator match(text.begin(), text.end(), percent), end; match != end; ++match)
        found.insert(std::stoi((*match)[1]));
    return found;
}

// The item must be a BaseActorItem, because the casts are not checked. The answer is null for an
// item that evolves no further, which is what ends the walks along a chain of forms.
const BaseActorItem* EvolvedForm(const BaseItem& item) {
    return static_cast<const BaseActorItem*>(
        static_cast<const BaseActorItem&>(item).GetSpecificItemEvolve().GetEvolveItem());
}

/// The most gold that one of these can bring, were levels and essences free.
int BestSale(const BaseItem& item) {
    const auto grown =
        PlayerItem::CreateActorItemWithLevel(static_cast<const BaseActorItem&>(item), item.itemTier->maxLevel);
    const BaseActorItem* evolved = EvolvedForm(item);
    // Either sells the item fully grown or pays to evolve it and sells the best later form. If it
    // sells for 100, evolving costs 300 and the evolved form brings 500, the answer is max(100,
    // 500 - 300) = 200. The recursion needs chains that end.
    return std::max(grown->SellPrice(), evolved ? BestSale(*evolved) - grown->EvolvePrice() : 0);
}

/// The mean of `value` over a box's draws.
template <class Value>
double MeanDraw(const LootBox& box, Value value) {
    double sum = 0, weights = 0;
    for (const LootBoxReward& reward : box.lootboxRewards) {
        // Weights of 3 and 1 with values of 10 and 50 give (30 + 50) / 4 = 20. The leading 1.0
        // makes the product a double from the start.
        sum += 1.0 * reward.randomWeight * value(reward.rewardItem);
        weights += reward.randomWeight;
    }
    // A box without rewards or with only zero weights answers 0 instead of dividing by zero.
    return weights > 0 ? sum / weights : 0;
}

TEST_F(ShippedDefinitions, ASkillsDescriptionGivesItsNumbersAndNoOthers) {
    for (const Skill* skill : Content::Current().All<Skill>()) {
        SCOPED_TRACE(skill->name);
        // Gathers every share that the skill's attacks and buffs use, to be compared with the
        // numbers in its text. Being a set, it asks for a number only once even if several stats
        // share it.
        std::set<int> percents;
        for (const SkillAttack& attack : skill->attacks)
            percents.insert({Percent(attack.attackDamage.pAtkDamageRate), Percent(attack.attackDamage.mAtkDamageRate)});
        for (const SkillBuff& buff : skill->buffs) {
            const CalculationAttributes& stats = buff.attributes;
            // The chance to apply counts only when it is below 1; a certain effect needs no
            // mention.
            for (float share : {buff.hpHealRate, buff.pAtkHealRate, buff.mAtkHealRate, stats.pAtkRate, stats.mAtkRate,
                                stats.pDefRate, stats.mDefRate, stats.spdRate, stats.evaRate, stats.critChance,
                                stats.blockChance, stats.resistanceChance, buff.applyChance < 1 ? buff.applyChance : 0})
                percents.insert(Percent(share));
            // An effect that lasts must say for how long and have an icon to show meanwhile.
            if (buff.applyTurns > 0) {
                EXPECT_THAT(skill->description, HasSubstr(std::to_string(buff.applyTurns) + " turns"));
                EXPECT_TRUE(buff.icon);
            }
            EXPECT_FALSE(buff.isStun) << "a stun has no effect";
        }
        // Unused rates are 0 and are not expected in the text.
        percents.erase(0);
        // Equality works both ways: a number missing from the text fails, and so does one that no
        // attack or buff has.
        EXPECT_EQ(PercentsIn(skill->description), percents);
    }
}

TEST_F(ShippedDefinitions, ABoxThatNamesItsOddsKeepsThem) {
    for (const LootBox* box : Database().LootBoxes()) {
        std::set<int> byTier;
        // The condition counts as 1 or 0, so its mean is the chance of drawing that tier: 3 of 4
        // in weight gives 75.
        for (const ItemTier* tier : Content::Current().All<ItemTier>())
            byTier.insert(Percent(MeanDraw(*box, [&](const ItemAmount& draw) { return draw.item->itemTier == tier; })));
        // Tiers that the box does not hold need not be named.
        byTier.erase(0);
        // Boxes whose text gives no percentages are let off.
        if (const auto named = PercentsIn(box->materialText); !named.empty()) {
            EXPECT_EQ(named, byTier) << box->name;
        }
    }
}

TEST_F(ShippedDefinitions, EachElementBeatsOneOtherAndSaysWhich) {
    std::set<const Elemental*> beaten;
    const auto elements = Content::Current().All<Elemental>();
    for (const Elemental* attacker : elements) {
        for (const Elemental* defender : elements) {
            const float factor = attacker->EffectivenessAgainst(defender);
            // A factor of 1 is neutral. Any other, strong or weak, must be told in the attacker's
            // description by the defender's title.
            if (factor != 1) {
                EXPECT_THAT(attacker->description, HasSubstr(defender->title));
            }
            // The insertion happens only for a factor above 1, and fails if another attacker beat
            // this defender already.
            EXPECT_TRUE(factor <= 1 || beaten.insert(defender).second) << defender->name << " is beaten twice";
            // A weak attack must be matched by a strong one the other way round.
            EXPECT_TRUE(factor >= 1 || defender->EffectivenessAgainst(attacker) > 1) << attacker->name;
        }
    }
    // Together with the check for repeats, this means that each element is beaten exactly once.
    EXPECT_EQ(beaten.size(), elements.size());
}

TEST_F(ShippedDefinitions, AreAllInTheGame) {
    ExpectAllListed(Database().Items());
    ExpectAllListed(Database().Stages());
    ExpectAllListed(Database().LootBoxes());
    ExpectAllListed(Database().IapPackages());
    ExpectAllListed(Database().Achievements());
}

TEST_F(ShippedDefinitions, NoTwoItemsShareACodexFlag) {
    // Starting with an empty title makes an item without one fail too.
    std::set<std::string> titles{""};
    for (const BaseItem* item : Database().Items())
        EXPECT_TRUE(titles.insert(item->title).second) << item->name;
}

TEST_F(ShippedDefinitions, PlayOpensEveryStageAndPaysEveryItemAndEveryMaterialDrops) {
    // Starts with the stages open to a new player and follows what each one unlocks, noting the
    // drops and foes met on the way.
    std::vector<const BaseStage*> open = Database().unlockStages;
    std::set<const BaseItem*> dropped, met;
    // Goes by index because the list grows during the loop, which could invalidate iterators.
    // `stage` refers to the definition itself, not to a slot in the list.
    for (std::size_t index = 0; index < open.size(); ++index) {
        const BaseStage& stage = *open[index];
        for (const BaseStage* next : stage.unlockStages) {
            EXPECT_EQ(next->stageUnLockText, "Clear " + stage.stageNumber) << next->name;
            // A stage that several others unlock is listed once, which keeps the final count right
            // and ends the loop even if unlocks form a circle.
            if (std::ranges::find(open, next) == open.end())
                open.push_back(next);
        }
        // A drop with no chance or no amount does not count as obtainable.
        for (const ItemDrop& drop : stage.rewardItems)
            if (drop.randomRate > 0 && drop.amount > 0)
                dropped.insert(drop.item);
        for (const auto& foe : stage.GetCharacters())
            met.insert(foe->ItemData());
    }
    // A smaller number means that some stage cannot be reached by play.
    EXPECT_EQ(open.size(), Database().Stages().size());

    std::set<const BaseItem*> obtainable;
    // Whoever gets an item can also evolve it, so every later form counts as obtainable along with
    // it.
    const auto obtain = [&](const BaseItem* item) {
        for (; item; item = EvolvedForm(*item))
            obtainable.insert(item);
    };
    std::ranges::for_each(dropped, obtain);
    // Only boxes that are neither coupon nor massage count, and of their rewards only those with a
    // positive weight.
    for (const LootBox* box : Database().LootBoxes())
        for (const LootBoxReward& reward : box->lootboxRewards)
            if (!box->isCoupon && !box->isMassage && reward.randomWeight > 0)
                obtain(reward.rewardItem.item);

    // Foes need only be met in a stage; all other items must be obtainable. Materials are held to
    // more: they must drop in a stage, so having them in a box is not enough.
    for (const BaseActorItem* item : Content::Current().All<BaseActorItem>()) {
        EXPECT_TRUE((item->category == "Foe" ? met : obtainable).contains(item)) << item->name;
        for (const ItemAmount& material : item->GetSpecificItemEvolve().requiredMaterials)
            EXPECT_TRUE(dropped.contains(material.item)) << item->name << " needs " << material.Id();
    }
}

TEST_F(ShippedDefinitions, EvolvingKeepsTheLevelAndLowersNoStat) {
    for (const BaseActorItem* item : Content::Current().All<BaseActorItem>()) {
        if (!EvolvedForm(*item))
            continue;
        SCOPED_TRACE(item->name);
        // Compares both forms with the item at its highest level.
        const auto before = PlayerItem::CreateActorItemWithLevel(*item, item->itemTier->maxLevel);
        const auto after = before->CreateEvolveItem();
        EXPECT_EQ(after->Level(), before->Level());
        EXPECT_GT(after->MaxLevel(), before->MaxLevel());
        using Stats = CalculationAttributes;
        // Pointers to members let one loop compare all six stats.
        for (float Stats::*stat : {&Stats::hp, &Stats::pAtk, &Stats::pDef, &Stats::mAtk, &Stats::mDef, &Stats::spd})
            EXPECT_GE(after->Attributes().*stat, before->Attributes().*stat);
    }
}

TEST_F(ShippedDefinitions, NoLoopOfBuyingAndSellingMakesGoldOrGems) {
    // The cheapest gems per point of stamina over all the packs. It must be complete before the
    // stages are judged, and stays infinite if no box gives stamina.
    double gemsForAStamina = INFINITY;
    for (const LootBox* box : Database().LootBoxes()) {
        if (box->isMassage || box->isCoupon)
            continue;
        const bool costsGold = box->requirementType == LootBoxRequirementType::RequireSoftCurrency;
        // The mean gold from one draw, with each item sold in its best form.
        const double sale = MeanDraw(*box, [](const ItemAmount& draw) { return draw.amount * BestSale(*draw.item); });
        for (const LootBoxPack& pack : box->lootboxPacks) {
            // If a draw brings 80 gold on average, a pack of 10 must cost more than 800. A box
            // paid in gems need only have a price.
            EXPECT_GT(pack.price, costsGold ? sale * pack.openAmount : 0) << box->name;
            if (box->Stamina > 0) {
                EXPECT_FALSE(costsGold) << box->name;
                // A pack at 50 gems with 100 stamina gives 0.5 gems a point.
                gemsForAStamina = std::min(gemsForAStamina, 1.0 * pack.price / box->Stamina);
            }
        }
    }

    // Or else the repeat switch would turn gems into stamina into more gems, and gold beside, for ever.
    for (const BaseStage* stage : Database().Stages()) {
        // The mean for an upper bound that is itself never drawn: a range of 1 to 4 gives 1, 2 or
        // 3, and (1 + 4 - 1) / 2 = 2.
        const double gems = (stage->randomHardCurrencyMinAmount + stage->randomHardCurrencyMaxAmount - 1) / 2.0;
        EXPECT_GT(stage->Cost().amount, 0) << stage->name;
        // At 0.5 gems a point, a stage costing 6 must pay fewer than 3 gems on average. Stages
        // that use another kind of stamina are exempt.
        EXPECT_TRUE(stage->Cost().kind != StaminaKind::Stage || gems < gemsForAStamina * stage->Cost().amount)
            << stage->name;
    }
}

TEST_F(ShippedDefinitions, EveryStaminaRecoversWithinTheHourThatItsCountdownCanShow) {
    // Both limits are exclusive: 0 and 3600 seconds fail.
    for (const Stamina* stamina : Database().Staminas()) {
        EXPECT_GT(stamina->RecoverSeconds(), 0) << stamina->id;
        EXPECT_LT(stamina->RecoverSeconds(), 3600) << stamina->id;
    }
}

class Ladder : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(Ladder, OffersOpponentsAndHelpersUntilTheLastRankHasPaid) {
    SetOptions(std::string("--backend ") + GetParam());
    Start();
    const AutoBattler guest(*player);
    // Starts below zero and climbs in steps of 25. The last threshold itself is tried only if the
    // steps land on it, as they do on 1000.
    for (int score = -50; score <= Database().arenaRanks.back()->scoreToRankUp; score += 25) {
        Player::CurrentPlayer()->arenaScore = score;
        int listsWithPlayers = 0;
        // Both requests share this callback, so 2 means that neither list was empty. The count is
        // read straight afterwards, which relies on both answers arriving before the calls return.
        const auto count = [&](const FriendListResult& result) { listsWithPlayers += !result.list.empty(); };
        GameInstance::GameService().GetArenaOpponentList(count);
        GameInstance::GameService().GetHelperList(count);
        EXPECT_EQ(listsWithPlayers, 2) << "at a score of " << score;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, Ladder, testing::Values("sql", "document"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quarn

/*
 * Covers the records a player owns and the static caches that hold them by id. The fixture defines
 * a small database with short curves and makes p the current player; tests then cache records and
 * ask them for levels, prices, attributes and permissions. Answers are worked out from the cache
 * and the database at the time of asking, so caching, replacing or removing one record changes
 * what others report. The last test restarts without any definitions to see what is answered then.
 */
#include "core/records/records.h"

#include <climits>

#include "core/core_types.h"
#include "core/definitions/game_database.h"
#include "core/records/player_item_sort.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Returns the very pointer that was cached, so tests can check identity and not just equal
// content.
template <class Record>
std::shared_ptr<Record> Cache(Record record) {
    auto shared = std::make_shared<Record>(std::move(record));
    Record::SetData(shared);
    return shared;
}

// A worn item uses its own id as its position, so two rings on one wearer do not collide. Calling
// this again with the same id replaces the cached record, which is how a test takes an item off.
std::shared_ptr<PlayerItem> Own(std::string id, std::string dataId, int exp = 0, std::string wearer = "") {
    PlayerItem item;
    item.id = id;
    item.playerId = "p";
    item.dataId = dataId;
    item.exp = exp;
    item.equipItemId = wearer;
    item.equipPosition = wearer.empty() ? "" : id;
    return Cache(item);
}

class Records : public EngineTest {
protected:
    // Experience curves give the cost of each step. In tier tin the steps cost 10 and 20, so level
    // 2 starts at 10 and level 3, the last, at 30. Tier gold costs a flat 4 a level.
    Records() {
        RegisterCoreTypes();
        Define(R"(
            <ItemTier name="tin" maxLevel="3" expTable="10 30" sellPriceTable="100 300" levelUpPriceTable="1 3" rewardExpTable="5 25"/>
            <ItemTier name="gold" maxLevel="9" expTable="4"/>
            <CharacterItem name="squire" itemTier="tin">
              <attributes hp="100 200"/>
              <evolveInfo evolveItem="lord">
                <requiredMaterials><m item="ring" amount="2"/><m item="lord" amount="1"/><m/><m item="ring" amount="3"/></requiredMaterials>
              </evolveInfo>
            </CharacterItem>
            <CharacterItem name="lord" itemTier="gold"/>
            <EquipmentItem name="ring" itemTier="tin" useFixSellPrice="true" fixSellPrice="50">
              <attributes hp="1 3"/><extraAttributes hp="10"/>
            </EquipmentItem>
            <Stage name="one" unlockStages="two"/><Stage name="two"/>
            <ArenaRank name="low" scoreToRankUp="100"/><ArenaRank name="high" scoreToRankUp="300"/>
            <GameDatabase name="game" items="squire, lord, ring" stages="one, two" unlockStages="one" arenaRanks="low, high"
                          playerMaxLevel="3" playerExpTable="100 300">
              <characterBaseAttributes hp="7"/>
            </GameDatabase>)");
        Player::SetCurrentPlayerId("p");
    }
};

TEST_F(Records, AreCachedByTheirIds) {
    Cache(PlayerCurrency{.playerId = "p", .dataId = "GOLD", .amount = 1});
    const auto gold = Cache(PlayerCurrency{.playerId = "p", .dataId = "GOLD", .amount = 5});
    Cache(PlayerCurrency{.playerId = "q", .dataId = "GEM"});
    EXPECT_EQ(PlayerCurrency::FindData("p_GOLD"), gold);
    EXPECT_TRUE(PlayerCurrency::HaveEnoughSoftCurrency(5));
    EXPECT_FALSE(PlayerCurrency::HaveEnoughSoftCurrency(6));
    // Player p has no GEM record, and that is not the same as having 0: even a price of 0 is
    // refused.
    EXPECT_FALSE(PlayerCurrency::HaveEnoughHardCurrency(0));

    // Without an argument this removes the records of the current player, so those of q stay.
    PlayerCurrency::RemoveDataRange();
    EXPECT_THAT(PlayerCurrency::DataMap(), ElementsAre(Pair("q_GEM", testing::_)));
    EXPECT_FALSE(PlayerCurrency::RemoveData("p_GOLD"));

    // A record with an empty id is not stored, and neither is null.
    Cache(PlayerItem{});
    PlayerItem::SetData(nullptr);
    EXPECT_THAT(PlayerItem::DataMap(), IsEmpty());
    const auto slot = Cache(PlayerFormation{.playerId = "p", .dataId = "f", .position = -1});
    EXPECT_EQ(PlayerFormation::FindData("p_f_-1"), slot);
}

TEST_F(Records, ACopyTakesWhatIsStoredAndNotTheFriendship) {
    Player helper, known;
    helper.exp = 100;
    known.isFriend = true;
    // Reads the level before the copy, so that a level remembered from the old experience would
    // show up in the next check.
    ASSERT_EQ(known.Level(), 1);

    EXPECT_EQ(Player::CloneTo(helper, known).Level(), 2);
    EXPECT_TRUE(known.isFriend);
    EXPECT_EQ(known.Clone()->exp, 100);
    EXPECT_FALSE(known.Clone()->isFriend);
}

TEST_F(Records, APlayerWithoutAnIdLogsOut) {
    auto player = std::make_shared<Player>();
    player->id = "a";
    Player::SetCurrentPlayer(player);
    EXPECT_EQ(Player::CurrentPlayer(), player);
    Player::SetCurrentPlayer(std::make_shared<Player>());
    EXPECT_EQ(Player::CurrentPlayer(), nullptr);
    EXPECT_EQ(Player::FindData("a"), player);
}

TEST_F(Records, APlayersLevelAndRankFollowTheirNumbers) {
    Player player;
    // The steps cost 100, 200 and 300. At 999 the player is at the top level, 3, which starts at
    // 300, so 999 - 300 = 699 is collected and the number runs past the 300 of NextExp.
    for (auto [exp, level, collected, next] :
         {std::array{0, 1, 0, 100}, {99, 1, 99, 100}, {100, 2, 0, 200}, {999, 3, 699, 300}}) {
        player.exp = exp;
        EXPECT_EQ(std::tuple(player.Level(), player.CollectExp(), player.NextExp()),
                  std::tuple(level, collected, next));
    }
    EXPECT_EQ(LevelExpExtention::RequireExp(player), 0);
    // The arena level counts the thresholds reached, so 300 gives level 2 although there are just
    // two ranks; the rank then stays at the last one.
    for (auto [score, level, rank] : {std::tuple{99, 0, "low"}, {100, 1, "high"}, {300, 2, "high"}}) {
        player.arenaScore = score;
        EXPECT_EQ(std::tuple(player.ArenaLevel(), player.ArenaRank()->name), std::tuple(level, rank));
    }
}

TEST_F(Records, AStageOpensForThePlayerWhoClearedTheOneBefore) {
    const auto& stages = Database().stages;
    EXPECT_TRUE(PlayerClearStage::IsUnlock(*stages[0]));
    Cache(PlayerClearStage{.playerId = "q", .dataId = "one"});
    // Only q has cleared the first stage. Without a player id the question is about the current
    // player, p.
    EXPECT_FALSE(PlayerClearStage::IsUnlock(*stages[1]));
    EXPECT_TRUE(PlayerClearStage::IsUnlock("q", *stages[1]));
}

TEST_F(Records, AnItemIsPricedAndEvolvedByItsLevel) {
    const auto squire = Own("s", "squire", 10);
    // Experience 10 is level 2 of 3, halfway along each curve: 100 to 300 gives 200, 1 to 3 gives
    // 2, and 5 to 25 gives 15.
    EXPECT_EQ(std::tuple(squire->SellPrice(), squire->LevelUpPrice(), squire->RewardExp()), std::tuple(200, 2, 15));
    EXPECT_EQ(Own("r", "ring", 10)->SellPrice(), 50);
    EXPECT_TRUE(squire->CanLevelUp() && !squire->CanEvolve());
    // The two ring entries are added up, 2 + 3 = 5, and the entry without an item is skipped.
    EXPECT_THAT(squire->EvolveMaterials(), ElementsAre(Pair("ring", 5), Pair("lord", 1)));

    // 10 + 20 = 30 is exactly the start of level 3, the highest of the tier, where levelling ends
    // and evolving becomes possible.
    const auto grown = squire->CreateLevelUpItem(20);
    EXPECT_TRUE(!grown->CanLevelUp() && grown->CanEvolve());
    // The same experience, read by the next tier's table.
    EXPECT_EQ(grown->CreateEvolveItem()->Level(), 8);
    // The sum is capped at INT_MAX, where a plain addition to 10 would overflow. The cached item
    // keeps its 10, since a new item is created.
    EXPECT_EQ(squire->CreateLevelUpItem(INT_MAX)->exp, INT_MAX);
    EXPECT_EQ(PlayerItem::FindData("s")->exp, 10);

    engine->content.Find<GameDatabase>("game")->resetItemLevelAfterEvolve = true;
    EXPECT_EQ(grown->CreateEvolveItem()->exp, 0);
}

TEST_F(Records, WhatIsWornFollowsTheCache) {
    const auto squire = Own("s", "squire");
    const auto left = Own("left", "ring", 0, "s");
    // The 100 of level 1 plus the base 7 for characters; what is worn counts separately, as 1 + 10
    // = 11 for a ring of level 1.
    EXPECT_EQ(squire->Attributes().hp, 107);
    EXPECT_EQ(squire->EquipmentBonus().hp, 11);
    // Experience 30 makes this ring level 3, worth 3 + 10 = 13, and 11 + 13 = 24.
    Own("right", "ring", 30, "s");
    EXPECT_EQ(squire->EquipmentBonus().hp, 24);
    Own("right", "ring");
    EXPECT_THAT(squire->EquippedItems(), ElementsAre(Pair("left", left)));

    EXPECT_TRUE(squire->CanSell());
    EXPECT_FALSE(left->CanSell());
    // A formation of another player is enough to bar the item as material, although it does not
    // count as being in the team of its owner.
    Cache(PlayerFormation{.playerId = "q", .dataId = "f", .itemId = "s"});
    EXPECT_FALSE(squire->CanBeMaterial());
    EXPECT_FALSE(squire->IsInTeamFormation("f"));
    // With its wearer gone from the cache, the ring counts as free again.
    PlayerItem::RemoveData("s");
    EXPECT_TRUE(left->CanSell());
}

TEST_F(Records, SortPutsWhatIsInUseFirst) {
    Cache(PlayerFormation{.playerId = "p", .itemId = "team"});
    const auto team = Own("team", "squire"), worn = Own("worn", "ring", 10, "team");
    const auto high = Own("high", "lord", 99), low = Own("low", "squire", 10), lost = Own("lost", "ring", 0, "nobody");
    PlayerItems items{low, team, nullptr, lost, high, worn};
    PlayerItemSort::SortLevel(items);
    // Being in use outranks the level: team is level 1 but comes before high. The wearer of lost
    // is not cached, so lost counts as unused.
    EXPECT_THAT(items, ElementsAre(nullptr, worn, team, high, low, lost));
    PlayerItemSort::SortStat(items, &CalculationAttributes::hp);
    // The lord has no hp attribute of its own, so high, first among the unused by level, is last
    // by hp.
    EXPECT_THAT(items, ElementsAre(nullptr, team, worn, low, lost, high));
}

TEST_F(Records, AnswerNeutrallyWithoutADatabase) {
    Restart();
    const auto item = Own("s", "squire", 50);
    EXPECT_EQ(std::tuple(item->Level(), item->MaxLevel(), item->NextExp(), item->SellPrice()), std::tuple(1, 1, 0, 0));
    EXPECT_FALSE(item->CanLevelUp() || item->CanEvolve() || item->CanBeEquipped());
    EXPECT_EQ(item->Attributes(), CalculationAttributes{});
    EXPECT_EQ(Player().Level(), 1);
    EXPECT_EQ(Player().ArenaRank(), nullptr);
    // Needing 0 is still refused when there is no database.
    EXPECT_FALSE(PlayerStamina::HaveEnough(StaminaKind::Boss, 0));
}

}  // namespace
}  // namespace quarn

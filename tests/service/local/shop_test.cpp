// Loot boxes, packages and achievements.
#include <algorithm>
#include <cctype>

#include "core/settings/game_manager.h"
#include "service/local/local_back_end.h"
#include "service/local/offline_achievement_helpers.h"

namespace quarn {
namespace {

// Starts from 1100 gold. Packs -1 and 2 do not exist and count as the first, one draw for 100;
// pack 1 takes the remaining 900 for ten draws.
TEST_P(LocalBackEnd, ChargesAndDrawsByThePack) {
    service->OpenSoftCurrentRewerd(100);
    for (auto [pack, draws, gold] : {std::tuple{-1, 1u, 1000}, {2, 1u, 900}, {1, 10u, 0}}) {
        EXPECT_EQ(Ask(&Service::OpenLootBox, "box", pack).createItems.size(), draws);
        EXPECT_EQ(Balance("GOLD"), gold);
    }
    EXPECT_EQ(Ask(&Service::OpenLootBox, "box", 0).error, Code::NOT_ENOUGH_SOFT_CURRENCY);
    // The gem box costs 100 gems, and the guest has 10.
    EXPECT_EQ(Ask(&Service::OpenLootBox, "gem_box", 0).error, Code::NOT_ENOUGH_HARD_CURRENCY);
    EXPECT_EQ(Ask(&Service::OpenLootBox, "nothing", 0).error, Code::INVALID_LOOT_BOX_DATA);
    // The draws add up to 1 + 1 + 10, and the refused boxes gave nothing.
    EXPECT_EQ(Owned("slime").size(), 12u);
    // Counts kinds, not pieces: knight, cleric, sword and slime.
    EXPECT_EQ(Ask(&Service::GetUnlockItemList).list.size(), 4u);
}

TEST_P(LocalBackEnd, TellsWhetherARecordIsStoredAsItsLookUpWould) {
    const std::string id = Give("slime", 1).at(0).first;
    std::string upper = id;
    // The letter is taken as unsigned char because toupper is undefined for negative values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    EXPECT_TRUE(Store().Contains<PlayerItem>(id));
    // Near misses of a real id. Contains and FindById must agree on each, whatever the answer is.
    for (const std::string& asked : {upper, " " + id, id + "0", std::string()})
        EXPECT_EQ(Store().Contains<PlayerItem>(asked), Store().FindById<PlayerItem>(asked) != nullptr) << asked;
    // The two stores differ here: the document store ignores case in ids, the SQL store does not.
    EXPECT_EQ(Store().Contains<PlayerItem>(upper), Either(false, true));
}

TEST_P(LocalBackEnd, KeepsTheBalancesThatARefusedBoxHasCreated) {
    Store().Delete<PlayerCurrency>({{"playerId", Player::CurrentPlayerId()}});
    EXPECT_EQ(Ask(&Service::OpenLootBox, "box", 0).error, Code::NOT_ENOUGH_SOFT_CURRENCY);
    // Balance throws without a record, so the zeros prove that the refused call has created both
    // balances and that they were kept.
    EXPECT_EQ(Balance("GOLD"), 0);
    EXPECT_EQ(Balance("GEM"), 0);
}

TEST_P(LocalBackEnd, OpensAOneTimeBoxOnce) {
    // The gift comes on top of what has recovered.
    WinStage();
    // Ten minutes at one point per five: the 8 left after the stage recover to 10. The gift of 5
    // then makes 15, above the usual maximum.
    engine->platform.calendar.Skip(600);
    const auto first = Ask(&Service::OpenLootBox, "letter", 0);
    EXPECT_TRUE(first.isResearch && !first.isMassage);
    // The back-ends report the gift differently: SQL returns the stamina in the result, while the
    // document store puts it into the cache and sets the flag.
    EXPECT_EQ(first.isStamina, Either(false, true));
    EXPECT_EQ(Either(first.stamina, PlayerStamina::Of(StaminaKind::Stage))->amount, 15);
    EXPECT_FALSE(Either(PlayerStamina::Of(StaminaKind::Stage), first.stamina));
    EXPECT_EQ(GameManager::ResearchGold(), 7);

    Reopen();
    // Read after the reopen, so the comparison below covers only what the second opening does.
    const int research = GameManager::ResearchGold();
    // The flag now says that the box was opened before. Nothing is charged or given: 1000 + 40 -
    // 100 is still 940, and the slimes are the stage's one and the box's one.
    EXPECT_TRUE(Ask(&Service::OpenLootBox, "letter", 0).isMassage);
    EXPECT_EQ(Balance("GOLD"), 940);
    EXPECT_EQ(Pool("STAGE_STAMINA"), 15);
    EXPECT_EQ(Owned("slime").size(), 2u);
    EXPECT_EQ(GameManager::ResearchGold(), research);
}

TEST_P(LocalBackEnd, ReportsTheStaminaOfABoxByItsKind) {
    // Changes the loaded definition itself, which the service then reads on its next call.
    LootBox& letter = *engine->content.Find<LootBox>("letter");
    for (auto [isMassage, isCoupon, key, reported] :
         {std::tuple{true, false, "A", Either(false, true)}, {false, true, "B", true}, {false, false, "C", true}}) {
        SCOPED_TRACE(key);
        letter.isMassage = isMassage;
        letter.isCoupon = isCoupon;
        // A fresh key for each round, since a one-time box already remembered under its key would
        // not be opened again.
        letter.massageStr = key;
        EXPECT_EQ(Ask(&Service::OpenLootBox, "letter", 0).isStamina, reported);
    }
}

TEST_P(LocalBackEnd, GrantsAPackageAndRemembersALimitedOne) {
    // "pack" is the name of the package, not its product id, which is what the shop call expects.
    EXPECT_EQ(Ask(&Service::OpenIapPackage_iOS, "pack", "").error, Code::INVALID_IAP_PACKAGE_DATA);
    const auto bought = Ask(&Service::OpenIapPackage_Android, "pack.1", "", "");
    // The second currency is gems: 10 at the start and 50 from the package.
    EXPECT_EQ(bought.updateCurrencies.at(1)->amount, 60);
    EXPECT_EQ(bought.createItems.size(), 2u);
    // Read after a restart, so the mark must have reached the stored preferences.
    Restart();
    EXPECT_TRUE(Prefs().Has("PACK"));
}

TEST_P(LocalBackEnd, PaysAReachedAchievementOnce) {
    const auto claim = [&] { return Ask(&Service::EarnAchievementReward, "veteran").error; };
    EXPECT_EQ(Ask(&Service::EarnAchievementReward, "nothing").error, Code::INVALID_ACHIEVEMENT_DATA);
    // Without any record the achievement counts as not reached; 9 of 10 below gives the same
    // answer.
    EXPECT_EQ(claim(), Code::ACHIEVEMENT_UNDONE);
    PlayerAchievement record{.playerId = Player::CurrentPlayerId(), .dataId = "veteran", .progress = 9};
    Store().Insert(record);
    EXPECT_EQ(claim(), Code::ACHIEVEMENT_UNDONE);

    record.progress = 10;
    Store().Update(record);
    EXPECT_EQ(claim(), "");
    EXPECT_EQ(claim(), Code::ACHIEVEMENT_EARNED);
    EXPECT_TRUE(Ask(&Service::GetAchievementList).list.at(0)->earned);
    // The refused second claim adds nothing: 5 exp once, 10 + 3 gems, and one sword besides the
    // first.
    EXPECT_EQ(StoredPlayer()->exp, 5);
    EXPECT_EQ(Balance("GEM"), 13);
    EXPECT_EQ(Owned("sword").size(), 2u);
}

TEST_F(ServiceTest, WorksOutAchievementProgress) {
    StartService("<SQLiteGameService/>");
    using Helpers = OfflineAchievementHelpers;
    // With no records yet, one is created for the only achievement of this type, with a progress
    // of 1.
    const auto records = Helpers::UpdateCountWinStage("p", {}).createPlayerAchievements;
    ASSERT_EQ(records.size(), 1u);
    // Compares pointers: the same record object is raised in place, which is why its progress
    // reads 2 below.
    EXPECT_EQ(Helpers::UpdateCountingProgress("p", records, AchievementType::CountWinStage).updatePlayerAchievements,
              records);
    EXPECT_EQ(records[0]->Id(), "p_veteran");
    EXPECT_EQ(records[0]->progress, 2);

    const Helpers::ClearStages cleared{PlayerClearStage{.bestRating = 3}.Clone(),
                                       PlayerClearStage{.bestRating = 2}.Clone()};
    // The ratings 3 and 2 are added up. The records passed in hold only "veteran", so one for
    // "stars" is created.
    EXPECT_EQ(Helpers::UpdateTotalClearStageRating("p", records, cleared).createPlayerAchievements.at(0)->progress, 5);
    // No achievement of this type is defined, so there is nothing to create.
    EXPECT_TRUE(Helpers::UpdateTotalClearStage("p", records, cleared).createPlayerAchievements.empty());
}

}  // namespace
}  // namespace quarn

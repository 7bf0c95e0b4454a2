/*
 * Plays the boost widgets by script and checks which boosts come into force. A boost has two
 * separate sources, a finished ad (the reward value) and a purchase (the ads-X value), and
 * GameManager answers for both. The fixture plays the new guest script before each test, and the
 * tests then read the result from GameManager, from the log or from the widget's text.
 */
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/settings/game_manager.h"
#include "engine/platform/sandbox_ads.h"
#include "engine/ui/text.h"
#include "support/game/first_stage.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

class Boosts : public GameTest {
protected:
    Boosts() { Play("# include new_guest"); }

    // Asks about the enum values in order, so the list comes out in enum order and is empty when
    // nothing is in force.
    static std::vector<Boost> InForce() {
        std::vector<Boost> all;
        for (int i = 0; i < boostCount; ++i)
            if (GameManager::IsBoosted(Boost(i)))
                all.push_back(Boost(i));
        return all;
    }

    static bool IsAdShowing() { return ScriptedPlayer::CanRead("Sandbox Ad"); }

    // Returns the difference in the balance, so gold held before the battle does not count. It
    // ends only once the home screen's text can be read, so that it can be called again.
    int GoldFromTheFirstStage() {
        const int before = PlayerCurrency::SoftCurrency()->amount;
        Play(std::string(toFirstStage) + "tap Start");
        WinTheBattle(*player);
        Play("tap Home\nuntil 5 Attendance");
        return PlayerCurrency::SoftCurrency()->amount - before;
    }
};

TEST_F(Boosts, OnlyAFinishedAdStartsOne) {
    for (auto [ending, line] : {std::pair{"tap Skip", "The ad was skipped before reaching the end."},
                                {"key Escape", "The ad was skipped before reaching the end."},
                                {"tap Fail", "The ad failed to be shown."}}) {
        // A fresh recorder for each ending: two of them log the same line, and an old one must not
        // pass for a new one.
        const LogRecorder log;
        Play(std::string("tap AttackBoost/Watch\n") + ending + "\nwait 1.1");
        EXPECT_TRUE(log.Has(line)) << ending;
        EXPECT_THAT(InForce(), IsEmpty()) << ending;
    }

    Play("tap AttackBoost/Watch\ntap Finish\ntap AttackBoost/Watch\nwait 0.5");
    EXPECT_THAT(InForce(), ElementsAre(Boost::Atk));
    EXPECT_FALSE(IsAdShowing()) << "it is running already";

    // Gold is not running here, so only the emptied placements can keep the ad away.
    Get<SandboxAds>("Ads").placements.clear();
    Play("tap GoldBoost/Watch\nwait 0.5");
    EXPECT_FALSE(IsAdShowing()) << "no ad is ready";
}

TEST_F(Boosts, EachWidgetWatchesAndSellsItsOwn) {
    for (auto [widget, boost] : {std::pair<std::string, Boost>{"SpeedBoost", Boost::Speed},
                                 {"GoldBoost", Boost::Gold},
                                 {"ExpBoost", Boost::Exp},
                                 {"AttackBoost", Boost::Atk},
                                 {"DefenceBoost", Boost::Def},
                                 {"HpBoost", Boost::Hp}}) {
        SCOPED_TRACE(widget);
        Play("tap " + widget + "/Watch\ntap Finish");
        EXPECT_EQ(GameManager::RewardValue(boost), 1);

        Play("tap " + widget + "/Offer\nuntil 1 Sandbox Store\ntap Pay\nwait 2");
        EXPECT_EQ(GameManager::AdsXValue(boost), 1);
        EXPECT_EQ(Get<Text>(widget + "/TimeLeft").Value(), "적용중");
        EXPECT_FALSE(Find(widget + "/Offer").IsActive());

        // With the watched source back at zero, the purchase alone must be what refuses another
        // ad.
        GameManager::SetRewardValue(boost, 0);
        Play("tap " + widget + "/Watch\nwait 0.5");
        EXPECT_FALSE(IsAdShowing());
    }
}

TEST_F(Boosts, AWatchedOneDoublesGoldUntilItRunsOut) {
    const BaseStage& stage = *Database().unlockStages.front();
    const int least = stage.randomSoftCurrencyMinAmount, most = stage.randomSoftCurrencyMaxAmount;
    // With 10 to 15 gold the doubled range is 20 to 30 and cannot be confused with the plain one;
    // with 10 to 20 both would contain 20.
    ASSERT_LT(most, 2 * least) << "a doubled reward could pass for a plain one";
    // Must be set before the ad finishes. Ninety seconds is 01:30, so 01:29 appears within the two
    // seconds allowed below.
    GameManager::Instance()->adsTime = 90;

    Play("tap GoldBoost/Watch\ntap Finish\nuntil 2 01:29");
    EXPECT_THAT(GoldFromTheFirstStage(), AllOf(Ge(2 * least), Le(2 * most)));

    Play("until 90 00:01\nwait 2");
    EXPECT_EQ(Get<Text>("GoldBoost/TimeLeft").Value(), "");
    EXPECT_THAT(GoldFromTheFirstStage(), AllOf(Ge(least), Le(most)));
}

TEST_F(Boosts, ThePlainAdsGiveNothing) {
    const LogRecorder log;
    Play("tap Coupon\ntap Short Ad\ntap Finish");
    // The prefix is shared by the skipped and the successful line, so neither may have been
    // logged.
    EXPECT_FALSE(log.Has("The ad was"));
    Play("tap Video Ad\ntap Finish");
    EXPECT_TRUE(log.Has("The ad was successfully shown."));
    EXPECT_THAT(InForce(), IsEmpty());
}

}  // namespace
}  // namespace quarn

/*
 * Buys offers through the sandbox store and checks that a purchase is granted in full and once, or
 * is kept until it can be. Most tests tap through the shop, while some hand a product straight to
 * the manager and read the Delivery it returns. Grants are made to fail by a full disk or by
 * taking the current player away, and a purchase that stayed pending is granted after the home
 * scene is loaded again.
 */
#include "core/records/records.h"
#include "features/purchases/iap_manager.h"
#include "harness/full_disk.h"
#include "instance/game_instance.h"
#include "support/game/balances.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

// Counts records, not amounts, so a hero granted twice as two records gives 2.
int Owned(const std::string& dataId) {
    return std::ranges::count_if(PlayerItem::DataMap(), [&](auto& entry) { return entry.second->dataId == dataId; });
}

class PurchaseManager : public GameTest {
protected:
    void SetUp() override { Play("# include new_guest\ntap ShopButton"); }

    // The grant arrives during the final wait. Tests that need it to fail tap Pay themselves and
    // set up the failure before they wait.
    void Buy(const std::string& offer) { Play("tap " + offer + "/Buy\ntap Pay\nwait 1"); }
    void ReturnHome() {
        GameInstance::Singleton()->LoadManageScene();
        Play("wait 0.5");
    }
};

TEST_F(PurchaseManager, EveryOfferGrantsWhatItShows) {
    Play("tap BoostOffersTab");
    for (const auto& [offer, boost] : {std::pair{"Speed", Boost::Speed},
                                       {"Attack", Boost::Atk},
                                       {"Defence", Boost::Def},
                                       {"Hp", Boost::Hp},
                                       {"Gold", Boost::Gold},
                                       {"Exp", Boost::Exp}}) {
        EXPECT_FALSE(GameManager::IsBoosted(boost)) << offer;
        Buy("BoostOffers/" + std::string(offer) + "Offer");
        EXPECT_TRUE(GameManager::IsBoosted(boost)) << offer;
    }

    Play("tap TreasuryTab");
    for (const int amount : {300, 550, 1150, 3600, 6250, 13000}) {
        // Read afresh for each offer, as the balance grows from one to the next.
        const int before = Gems();
        Buy("Gems" + std::to_string(amount));
        Play("expect 구매 완료\ntap OK");
        EXPECT_EQ(Gems(), before + amount);
    }

    Play("tap StartersTab");
    for (const auto& [race, hero] : {std::pair<std::string, std::string>{"Angel", "valkyrie"},
                                     {"Animal", "fox"},
                                     {"Devil", "warlock"},
                                     {"Elemental", "golem"},
                                     {"Elf", "oracle"},
                                     {"Human", "knight_2"},
                                     {"Orc", "berserker"},
                                     {"Undead", "reaper"}}) {
        Buy(race + "Pack");
        Play("tap OK");
        EXPECT_EQ(Owned(hero), 1) << race;
        // An owned pack leaves the shop, so it cannot be bought a second time.
        EXPECT_FALSE(Find(race + "Pack").IsActive()) << race;
    }
    // After a restart both the packs and the boost must come from what was saved.
    Play("# restart\n# include resume\ntap ShopButton\ntap StartersTab\nuntil 1 You own every starter pack.");
    EXPECT_TRUE(GameManager::IsBoosted(Boost::Exp));
}

TEST_F(PurchaseManager, ANewerManagerTakesOverWithTheOffersOfItsScene) {
    ReturnHome();
    // The scene brings a manager of its own, and exactly one may be left. The purchase below shows
    // that the one left works with the offers of the new scene.
    EXPECT_EQ(World::Current().Root().AllBelow<IAPManager>().size(), 1);
    Play("tap ShopButton\ntap StartersTab");
    Buy("ElfPack");
    EXPECT_FALSE(Find("ElfPack").IsActive());
}

TEST_F(PurchaseManager, KeepsAPurchaseThatCannotBeGrantedAndGrantsItOnceLater) {
    const int before = Gems();
    Play("tap TreasuryTab\ntap Gems300/Buy\ntap Pay");
    {
        // No room for a single byte, so the grant cannot be saved. The braces give the disk back
        // before the checks that follow.
        const FullDisk full(0);
        Play("wait 1");
    }
    EXPECT_FALSE(player->CanRead("구매 완료"));
    EXPECT_EQ(Gems(), before);

    Play("tap OK\ntap Gems550/Buy\ntap Pay");
    const auto current = Player::CurrentPlayer();
    // The second failure has another cause: nobody is there to be paid while the store delivers.
    Player::SetCurrentPlayer(nullptr);
    Play("wait 1");
    Player::SetCurrentPlayer(current);
    EXPECT_EQ(Gems(), before);

    ReturnHome();
    // The second return must add nothing. Both purchases together are worth 300 + 550 = 850 gems.
    ReturnHome();
    EXPECT_EQ(Gems(), before + 850);
}

TEST_F(PurchaseManager, ADiskThatFillsInTheMiddleOfAStarterPackPaysNothingTwice) {
    int tries = 0;
    for (auto outcome = Delivery::Pending; tries < 5000 && outcome == Delivery::Pending; ++tries) {
        // While the purchase is still pending, the pack must not be marked as owned, or later
        // tries would have nothing to grant.
        EXPECT_FALSE(Prefs().Has("startPack_Orc"));
        // A page more room at each try, starting from none. It must stand before the call, whose
        // writes it is there to stop.
        const FullDisk full(tries * 4096);
        outcome = IAPManager::Instance()->ProcessPurchase({.id = "starter_orc"});
    }
    // More than one try proves that the pack was at least once refused in the middle.
    EXPECT_GT(tries, 1);

    Play("# restart\n# include resume");
    // The pack holds two heroes. One record of each after the restart shows that the failed tries
    // left nothing behind.
    EXPECT_EQ(Owned("berserker"), 1);
    EXPECT_EQ(Owned("shaman"), 1);
}

TEST_F(PurchaseManager, GrantsByPlaceAndIgnoresWhatHasNone) {
    const int before = Gems();
    const auto manager = IAPManager::Instance();
    LogRecorder log;
    manager->BuyProductInt(-1);
    manager->BuyProductInt(20);
    manager->BuyProductID("gems_handful");
    // The three calls together log a single line.
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("구매 실패 #1")));

    // One id now stands at three places, the last of them added past the end of the list.
    manager->productIds[7] = manager->productIds[6] = "twice";
    manager->productIds.push_back("twice");
    EXPECT_EQ(manager->ProcessPurchase({.id = "TWICE"}), Delivery::Complete);
    EXPECT_EQ(manager->ProcessPurchase({.id = "twice"}), Delivery::Complete);
    // The two calls differ in the case of the id and both complete, yet together they add no more
    // than 850 gems.
    EXPECT_EQ(Gems(), before + 850);
    EXPECT_TRUE(log.Has("Index Error"));
}

TEST_F(PurchaseManager, RestoresOnlyThroughTheAppleStore) {
    LogRecorder log;
    Play("tap BoostOffersTab\ntap Restore\nwait 0.1");
    EXPECT_TRUE(log.Has("현재 플랫폼은 지원하지 않습니다."));
    EXPECT_FALSE(log.Has("RestorePurchases"));
    // The same recorder stays in use across the restart; the check above has already shown that
    // the line was not there before it.
    Play("# restart --platform ios\n# include resume\ntap ShopButton\ntap BoostOffersTab\ntap Restore\nwait 0.1");
    EXPECT_TRUE(log.Has("RestorePurchases continuing: True."));
}

using PurchaseManagerOnTheWeb = WebGameTest;

TEST_F(PurchaseManagerOnTheWeb, SellsBoostsButNothingThatTheServiceWouldHaveToGrant) {
    Play("# include new_guest\ntap ShopButton");
    for (const char* taps : {"tap TreasuryTab\ntap Gems300/Buy", "tap StartersTab\ntap ElfPack/Buy"}) {
        // A new recorder for each offer, so that the refusal of the first cannot stand in for that
        // of the second.
        LogRecorder log;
        Play(taps);
        EXPECT_TRUE(log.Has("ERROR_NOT_AVAILABLE"));
        EXPECT_FALSE(player->CanRead("Sandbox Store"));
        Play("tap OK");
    }
    // A boost can still be bought here, and its offer turns to Owned.
    Play("tap BoostOffersTab\ntap BoostOffers/GoldOffer/Buy\ntap Pay\nuntil 2 Owned");
}

}  // namespace
}  // namespace quarn

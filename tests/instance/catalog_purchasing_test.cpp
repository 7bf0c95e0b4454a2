/*
 * Buys packages of the catalogue through GameInstance and checks when a purchase is granted,
 * refused or kept for later. Receipts are passed in directly to try the reading of them, and the
 * failure callback is watched for how often it is called. The web tests let a scripted peer answer
 * in place of the service, and compare the requests that it received.
 */
#include "core/definitions/game_database.h"
#include "core/records/player_currency.h"
#include "instance/game_instance.h"
#include "support/game/balances.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Needs the home screen. The last wait gives the answer time to arrive.
constexpr const char* buyGems = "tap ShopButton\ntap GemPackagesTab\ntap GemPackages/Buy\ntap Pay\nwait 1";

using CatalogPurchasing = GameTest;

TEST_F(CatalogPurchasing, GrantsNothingForAReceiptThatItCannotRead) {
    Play("# include new_guest");
    const int before = Gems();
    // Goes past the shop and hands over the receipt directly, so that its text can be chosen
    // freely.
    const auto process = [](const char* id, const char* receipt) {
        return GameInstance::Singleton()->ProcessPurchase({.id = id, .receipt = receipt});
    };

    // Each receipt gets one step further: no JSON, no object, no payload, a payload that is not
    // text, text that is not JSON, and an inner part that is not JSON.
    for (const char* receipt :
         {"not json", "[]", "{}", R"({"Payload":7})", R"({"Payload":"text"})", R"({"Payload":"{\"json\":\"x\"}"})"}) {
        LogRecorder log(LogLevel::Error);
        EXPECT_EQ(process("gems_handful", receipt), Delivery::Pending) << receipt;
        EXPECT_TRUE(log.Has("cannot be read")) << receipt;
    }
    EXPECT_EQ(process("gems_handful", ""), Delivery::Complete);
    // A product that the catalogue does not know stays pending. No call in this test may change
    // the balance.
    EXPECT_EQ(process("unknown", "{}"), Delivery::Pending);
    EXPECT_EQ(Gems(), before);
}

TEST_F(CatalogPurchasing, TellsTheCallerOfAFailureOnce) {
    std::vector<std::string> heard;
    // The callback is set once and the purchase tried twice, so a callback that is not dropped
    // after its first use would add a second message.
    const auto buyTwice = [&](const char* id) {
        GameInstance::PurchaseCallback() = [&](bool, const std::string& message) { heard.push_back(message); };
        GameInstance::Singleton()->Purchase(id);
        GameInstance::Singleton()->Purchase(id);
    };

    Start();
    // Nobody has logged in yet, so purchasing is not initialized. The second pair runs after the
    // login and fails for the unknown id instead.
    buyTwice("gems_handful");
    Play("# include new_guest");
    buyTwice("unknown");
    // Four failed purchases, two messages.
    EXPECT_THAT(heard, ElementsAre("[IAP_PURCHASE]: FAIL. Not initialized.", HasSubstr("either is not found")));
}

TEST_F(CatalogPurchasing, SellsNothingOnAPlatformWithoutAStore) {
    LogRecorder log;
    // Without a store there is no price to show, so N/A stands in its place and the tap on Buy
    // opens nothing.
    Play("# options --platform desktop\n# include new_guest\ntap ShopButton\nexpect N/A\ntap Bundles/Buy");
    EXPECT_FALSE(player->CanRead("Sandbox Store"));
    EXPECT_TRUE(log.Has("[IAP_INIT]: Cannot initialize purchasing"));

    // The titles come from the catalogue and need no store; a package without data falls back to a
    // fixed text.
    EXPECT_EQ(Database().IapPackages().Find("gems_handful")->GetTitle(), "Handful of Gems");
    EXPECT_EQ(IapPackage().GetTitle(), "Unknow");
}

using CatalogPurchasingOnTheWeb = WebGameTest;

TEST_F(CatalogPurchasingOnTheWeb, SendsEachPlatformsReceiptAndKeepsAPurchaseUntilItIsGranted) {
    Play("# include new_guest");
    const int before = Gems();
    // The peer refuses the first request, so the purchase is paid for but not granted.
    peer.AnswerNext("/google-play-buy-goods", {.body = R"({"error":"ERROR_INVALID_IAP_PACKAGE_DATA"})"});
    Play(buyGems);
    EXPECT_TRUE(GameInstance::Singleton()->messageDialog->IsVisible());
    EXPECT_EQ(Gems(), before);

    // The first restart sends the kept purchase again, now as an iOS receipt, and it is granted.
    // The second must find nothing left to send.
    Play("# restart --platform ios\n# include resume\nwait 1\n# restart\n# include resume\nwait 1");
    EXPECT_EQ(Gems(), before + Database().IapPackages().Find("gems_handful")->rewardHardCurrency);

    std::vector<std::string> sent;
    for (const PeerRequest& request : peer.Requests())
        if (request.path.ends_with("-buy-goods"))
            sent.push_back(request.path + " " + request.body);
    // Exactly two requests: the refused one and the one that was granted. A third would mean that
    // the purchase was sent again after its grant.
    EXPECT_THAT(sent,
                ElementsAre(AllOf(HasSubstr("/google-play"), HasSubstr("quarn.gems_handful"), HasSubstr("signature")),
                            AllOf(HasSubstr("/ios"), HasSubstr("receipt"), HasSubstr("eyJvcmRlcklkIj"))));
}

}  // namespace
}  // namespace quarn

// The web back-end against a real server: what goes out, what is made of the answers, and what goes wrong.
#include "engine/platform/http.h"
#include "harness/loopback_peer.h"
#include "service/service_test.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A login answer that is accepted: its player carries a token, without which a login comes back as
// UNKNOW.
constexpr const char* loginAnswer = R"({"player":{"id":"p","loginToken":"new-token"}})";

class WebClient : public ServiceTest {
protected:
    void SetUp() override { Connect(peer.Url()); }

    // Starts a fresh engine with one web back-end on this URL. `options` goes into the element as
    // it stands, so it must be written as XML attributes, such as debug='true'. The restart ends
    // the old engine, so references to the former `service` and listeners added to it are of no
    // use after this call.
    void Connect(const std::string& url, const std::string& options = {}) {
        Restart();
        StartService("<WebServiceClient serviceUrl='" + url + "' " + options + "/>");
        service->SetEnabled(false);  // No time polls among the requests.
        LogIn("the-token");
    }

    // Makes the player current without any request, so the peer's list still starts with the first
    // call a test makes.
    static void LogIn(const std::string& token) {
        const auto player = std::make_shared<Player>();
        player->id = "p";
        player->loginToken = token;
        Player::SetCurrentPlayer(player);
    }

    // For calls made without callbacks, which leave no answer to wait on: runs frames until no
    // request is under way.
    void Settle() {
        RunUntil([] { return !HttpClient::Current().IsBusy(); });
    }

    // Stays the same server through every Connect of a test, so its recorded requests add up.
    LoopbackPeer peer;
};

TEST_F(WebClient, SendsEachOperationsRequest) {
    Connect(peer.Url() + "/base");
    Service& s = *service;
    // Differs from the current player's token, so the /validate-login-token row proves that this
    // call sends the remembered one.
    s.SetPrefsLogin("p", "remembered");
    // `none` is an empty string and not null, because the checks below dereference it and compare
    // it with a header.
    const char *none = "", *mine = "Bearer the-token";
    const struct {
        std::function<void()> call;
        const char *path, *authorization;
        const char* json = nullptr;  // None for a GET.
    } cases[] = {
        {[&] { s.Register("u", "w"); }, "/register", none, R"({"username":"u","password":"w"})"},
        {[&] { s.Login("u", "w"); }, "/login", none, R"({"username":"u","password":"w"})"},
        {[&] { s.GuestLogin("d"); }, "/guest-login", none, R"({"deviceId":"d"})"},
        {[&] { s.ValidateLoginToken(false); }, "/validate-login-token", "Bearer remembered",
         R"({"refreshToken":false})"},
        {[&] { s.SetProfileName("a\"b"); }, "/set-profile-name", mine, R"({"profileName":"a\"b"})"},
        {[&] {
             // The keys are deliberately not in alphabetical order: the expected JSON has z before
             // a, so materials must go out in the order given.
             s.LevelUpItem("i", {{"z", 3}, {"a", 1}});
         },
         "/levelup-item", mine, R"({"itemId":"i","materials":{"z":3,"a":1}})"},
        {[&] { s.EvolveItem("i", {}); }, "/evolve-item", mine, R"({"itemId":"i","materials":{}})"},
        {[&] {
             s.SellItems({{"a", 1}});
         },
         "/sell-items", mine, R"({"items":{"a":1}})"},
        {[&] { s.StartStage("s"); }, "/start-stage", mine, R"({"stageDataId":"s"})"},
        {[&] { s.FinishStage("s", EBattleResult::Win, 3); }, "/finish-stage", mine,
         R"({"session":"s","battleResult":2,"deadCharacters":3})"},
        {[&] { s.ReviveCharacters(); }, "/revive-characters", mine, "{}"},
        {[&] { s.SelectFormation("f", EFormationType::Arena); }, "/select-formation", mine,
         R"({"formationName":"f","formationType":1})"},
        {[&] { s.EquipItem("c", "e", "p"); }, "/equip-item", mine,
         R"({"characterId":"c","equipmentId":"e","equipPosition":"p"})"},
        {[&] { s.UnEquipItem("e"); }, "/unequip-item", mine, R"({"equipmentId":"e"})"},
        {[&] { s.GetItemList(); }, "/items", mine},
        {[&] { s.GetCurrencyList(); }, "/currencies", mine},
        {[&] { s.GetStaminaList(); }, "/staminas", mine},
        {[&] { s.GetFormationList(); }, "/formations", mine},
        {[&] { s.GetUnlockItemList(); }, "/unlock-items", mine},
        {[&] { s.GetClearStageList(); }, "/clear-stages", mine},
        {[&] { s.GetAvailableLootBoxList(); }, "/available-lootboxes", none},
        {[&] { s.GetAvailableIapPackageList(); }, "/available-iap-packages", none},
        {[&] { s.SetFormation("", "f", 4); }, "/set-formation", mine,
         R"({"characterId":"","formationName":"f","position":4})"},
        {[&] { s.OpenLootBox("b", 1); }, "/open-lootbox", mine, R"({"lootBoxDataId":"b","packIndex":1})"},
        {[&] { s.OpenIapPackage_iOS("p", "r"); }, "/ios-buy-goods", mine, R"({"iapPackageDataId":"p","receipt":"r"})"},
        {[&] { s.OpenIapPackage_Android("p", "d", "s"); }, "/google-play-buy-goods", mine,
         R"({"iapPackageDataId":"p","data":"d","signature":"s"})"},
        {[&] { s.GetHelperList(); }, "/helpers", mine},
        {[&] { s.GetFriendList(); }, "/friends", mine},
        {[&] { s.GetFriendRequestList(); }, "/friend-requests", mine},
        {[&] { s.FindUser("n"); }, "/find-player", mine, R"({"profileName":"n"})"},
        {[&] { s.FriendRequest("t"); }, "/friend-request", mine, R"({"targetPlayerId":"t"})"},
        {[&] { s.FriendAccept("t"); }, "/friend-accept", mine, R"({"targetPlayerId":"t"})"},
        {[&] { s.FriendDecline("t"); }, "/friend-decline", mine, R"({"targetPlayerId":"t"})"},
        {[&] { s.FriendDelete("t"); }, "/friend-delete", mine, R"({"targetPlayerId":"t"})"},
        {[&] { s.GetServiceTime(); }, "/service-time", none},
        {[&] { s.GetArenaOpponentList(); }, "/opponents", mine},
        {[&] { s.StartDuel("t"); }, "/start-duel", mine, R"({"targetPlayerId":"t"})"},
        {[&] { s.FinishDuel("s", EBattleResult::Lose, 0); }, "/finish-duel", mine,
         R"({"session":"s","battleResult":1,"deadCharacters":0})"},
        {[&] { s.EarnAchievementReward("a"); }, "/earn-achievement-reward", mine, R"({"achievementId":"a"})"},
        {[&] { s.GetAchievementList(); }, "/achievements", mine},
    };
    // A listener of the start event that changes the login changes what the next call sends, not this one.
    s.onServiceStart.Add(&s, [&] {
        LogIn("changed");
        s.SetPrefsLogin("p", "changed");
    });
    for (const auto& [call, path, authorization, json] : cases) {
        SCOPED_TRACE(path);
        // Undoes what the listener did during the previous row. Otherwise the second authorized
        // call would already send "Bearer changed".
        LogIn("the-token");
        s.SetPrefsLogin("p", "remembered");
        call();
        Settle();
        // Only one call is made before each Settle, so the last request is this row's. It is a
        // copy, which the header lookups below may change.
        PeerRequest request = peer.Requests().back();
        EXPECT_EQ(request.method, json ? "POST" : "GET");
        EXPECT_EQ(request.path, std::string("/base") + path);
        // The table holds plain JSON, while the wire carries its percent-encoded form. A row
        // without JSON must send an empty body.
        EXPECT_EQ(request.body, FormEncode(json ? json : ""));
        // Must come before the lookup by key, which inserts an empty value for a header that is
        // missing.
        EXPECT_EQ(request.headers.contains("Authorization"), *authorization != '\0');
        EXPECT_EQ(request.headers["Authorization"], authorization);
        EXPECT_EQ(request.headers["Accept"], "application/json");
        EXPECT_EQ(request.headers["Content-Type"], "application/json");
    }

    // These operations are settled in the client. The count at the end is still one request for
    // each of the 40 rows, so none of the three calls reached the peer.
    EXPECT_FALSE(s.CanGrantRewards());
    s.OpenHardCurrentRewerd(5);
    EXPECT_THAT(Ask(&Service::GetAuthList).list, ElementsAre());
    Settle();
    EXPECT_EQ(peer.Requests().size(), 40u);
}

TEST_F(WebClient, PercentEncodesABodyToTheByte) {
    // JSON escaping comes first, then percent-encoding: the newline becomes \n and goes out as
    // %5cn, and the stray byte 0xff, which is not UTF-8, becomes the replacement character
    // %ef%bf%bd. A space is %20 and not a plus, hex digits are lower case, and -_.~*() stay as
    // they are.
    Ask(&Service::FindUser, "Kim 가/+&%'!\n-_.~*()\xff");
    EXPECT_EQ(peer.Requests().at(0).body,
              "%7b%22profileName%22%3a%22Kim%20%ea%b0%80%2f%2b%26%25%27%21%5cn-_.~*()%ef%bf%bd%22%7d");

    // Every other mark of printable ASCII, and the one byte above it.
    Ask(&Service::FindUser, "#$,:;<=>?@[]^`{|}\x7f");
    EXPECT_EQ(peer.Requests().at(1).body,
              "%7b%22profileName%22%3a%22%23%24%2c%3a%3b%3c%3d%3e%3f%40%5b%5d%5e%60%7b%7c%7d%7f%22%7d");
}

// RegisterOrLogin makes two requests in a row, and the second depends on the first. An error from
// /register is the final answer, and /login is never asked.
TEST_F(WebClient, LogsInOnlyAfterARegistrationThatSucceeds) {
    peer.AnswerNext("/register", {R"({"error":"ERROR_EXISTED_USERNAME"})"});
    EXPECT_EQ(Ask(&Service::RegisterOrLogin, "u", "w").error, Code::EXISTED_USERNAME);
    EXPECT_EQ(peer.CountOf("/login"), 0);

    peer.AnswerNext("/login", {loginAnswer});
    EXPECT_EQ(Ask(&Service::RegisterOrLogin, "u", "w").player->loginToken, "new-token");
    // The last request is the login and the first is the refused registration; both must carry the
    // same name and password.
    EXPECT_EQ(peer.Requests().back().body, peer.Requests().front().body);
}

TEST_F(WebClient, DecodesAnAnswer) {
    // The literal is split around "\xe9" because a raw string would keep the backslash as text.
    // That single byte is é in ISO-8859-1 and invalid as UTF-8, so the name only comes out right
    // if the charset of the content type is honoured, quotes and all.
    peer.AnswerNext("/finish-stage",
                    {.body = R"({"error":null,"RATING":1,"rating":2,"RewardPlayerExp":7,"unknown":[[{}]],
        "player":{"id":"p","profileName":"Ren)"
                             "\xe9"
                             R"(","level":99,"isFriend":true,"mainCharacter":null},
        "createItems":[{"id":"i","dataId":"not defined","exp":5}],"updateItems":null,"deleteItemIds":["x"],
        "updateCurrencies":[{"id":7,"playerId":"p","dataId":"GOLD","amount":-3}],"clearStage":{"bestRating":3}})",
                     .contentType = "application/json; charset=\"ISO-8859-1\""});
    const auto win = Ask(&Service::FinishStage, "s", EBattleResult::Win, 0);
    ASSERT_EQ(win.error, "");
    // Both RATING and rating are in the answer, and the later, exactly spelled one counts.
    // RewardPlayerExp shows that a key in another case is still found when it stands alone.
    EXPECT_EQ(win.rating, 2);
    EXPECT_EQ(win.rewardPlayerExp, 7);
    EXPECT_EQ(win.player->profileName, "René");
    EXPECT_TRUE(win.player->isFriend);
    // The answer has no amount, so the default of 1 stays. Its dataId names nothing in the game's
    // definitions, and the level is still 1 instead of a failure.
    EXPECT_EQ(win.createItems.at(0)->amount, 1);
    EXPECT_EQ(win.createItems.at(0)->Level(), 1);
    // A null list reads as an empty one, unlike a null inside a list, which spoils the answer.
    EXPECT_THAT(win.updateItems, ElementsAre());
    EXPECT_THAT(win.deleteItemIds, ElementsAre("x"));
    // The id is made from playerId and dataId; the 7 that was sent as id plays no part.
    EXPECT_EQ(win.updateCurrencies.at(0)->Id(), "p_GOLD");
    EXPECT_EQ(win.clearStage->bestRating, 3);

    // Five billion does not fit in 32 bits, so the time must be read as a 64-bit number.
    peer.AnswerNext("/staminas", {R"({"list":[{"recoveredTime":5000000000}]})"});
    EXPECT_EQ(Ask(&Service::GetStaminaList).list.at(0)->recoveredTime, 5'000'000'000);
}

TEST_F(WebClient, AnswersWhateverGoesWrongWithOneCode) {
    // An error text in a good answer is passed on even if unknown, and the broken list beside it
    // is not looked at. A failing HTTP status gives UNKNOW whatever its body says. 2147483648 is
    // one more than an int holds. The padded "{}" is valid JSON but two bytes over the limit.
    // NETWORK is for exchanges that yield no complete answer.
    const std::pair<PeerAnswer, const char*> cases[] = {
        {{"{}"}, ""},
        {{R"({"error":"SOMETHING_NEW","list":5})"}, "SOMETHING_NEW"},
        {{R"({"error":"ERROR_NOT_AVAILABLE"})", 500}, Code::UNKNOW},
        {{"{}", 404}, Code::UNKNOW},
        {{""}, Code::UNKNOW},
        {{"<html>"}, Code::UNKNOW},
        {{"[]"}, Code::UNKNOW},
        {{R"({"error":7})"}, Code::UNKNOW},
        {{R"({"list":{}})"}, Code::UNKNOW},
        {{R"({"list":[null]})"}, Code::UNKNOW},
        {{R"({"list":[{"exp":"5"}]})"}, Code::UNKNOW},
        {{R"({"list":[{"exp":2147483648}]})"}, Code::UNKNOW},
        {{R"({"x":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}"}, Code::UNKNOW},
        {{"{}" + std::string(HttpClient::largestBody, ' ')}, Code::UNKNOW},
        {{.isCut = true}, Code::NETWORK},
        {{.status = 302, .location = "file:///etc/hostname"}, Code::NETWORK},
    };
    // Goes up at each start event and down at each finish event, so it ends at 0 only if every
    // failure also reports its finish.
    int open = 0;
    service->onServiceStart.Add(service, [&] { ++open; });
    service->onServiceFinish.Add(service, [&] { --open; });
    for (const auto& [answer, code] : cases) {
        peer.AnswerNext("/items", answer);
        EXPECT_EQ(Ask(&Service::GetItemList).error, code) << answer.status << " " << answer.body.substr(0, 60);
    }
    // An empty object is enough for a list, but not for a stage start or a login. A player without
    // a token does not make a login either.
    EXPECT_EQ(Ask(&Service::StartStage, "s").error, Code::UNKNOW);
    EXPECT_EQ(Ask(&Service::Login, "u", "w").error, Code::UNKNOW);
    peer.AnswerNext("/guest-login", {R"({"player":{"id":"p"}})"});
    EXPECT_EQ(Ask(&Service::GuestLogin, "d").error, Code::UNKNOW);

    // Shortens the client's patience, so that the held answer fails the call quickly.
    HttpClient::Current().stallSeconds = 0.1;
    peer.Hold("/items");
    EXPECT_EQ(Ask(&Service::GetItemList).error, Code::NETWORK);
    // Checked before the next Connect, which replaces the service these listeners belong to.
    EXPECT_EQ(open, 0);

    // A bad address does not stop the service from loading; it shows as NETWORK on the first call.
    // The three are the URL of a temporary peer, text that is no URL, and a scheme other than
    // HTTP.
    for (const std::string& url : {LoopbackPeer().Url(), std::string("not a url"), std::string("file:///etc")}) {
        Connect(url);
        EXPECT_EQ(Ask(&Service::GetItemList).error, Code::NETWORK) << url;
    }
}

TEST_F(WebClient, TakesAnswersInAnyOrderAndDropsThoseThatComeTooLate) {
    std::vector<std::string> arrived;
    // The callback takes any argument, so the same note serves for a result and for an error code.
    const auto note = [&](const char* name) { return [&arrived, name](const auto&) { arrived.push_back(name); }; };
    int finished = 0;
    service->onServiceFinish.Add(service, [&] { ++finished; });

    peer.Hold("/items");
    service->GetItemList(note("items"));
    service->GetFriendList(note("friends"));
    {
        // Dies at the end of the block, before a frame has run, so the helpers' answer finds its
        // receiver gone and the callback is skipped.
        const Tracked closedScreen;
        service->GetHelperList(TiedTo(&closedScreen, note("helpers")));
    }
    // The two are friends and helpers, since items is still held. A dropped callback therefore
    // still counts as a finished call.
    RunUntil([&] { return finished == 2; });
    peer.Release("/items");
    Settle();

    // Noted for success and failure alike: a logout before the answer must silence both, while the
    // finish event still comes as the fourth.
    service->GetItemList(note("after logout"), note("after logout"));
    service->Logout();
    Settle();
    EXPECT_EQ(finished, 4);

    // Loading another scene takes the service away with the request still under way; neither
    // callback may run after that.
    service->GetItemList(note("after the service"), note("after the service"));
    LoadScene("");
    Settle();
    EXPECT_THAT(arrived, ElementsAre("friends", "items"));
}

TEST_F(WebClient, PollsTheTimeAndKeepsTheOffsetWhenAPollFails) {
    // Answers are used in the order they were queued: one good time, then a failed status, a zero
    // and a negative time.
    peer.AnswerNext("/service-time", {R"({"serviceTime":)" + std::to_string(startTime + 1000) + "}"});
    for (const PeerAnswer& unusable : {PeerAnswer{.status = 500}, {R"({"serviceTime":0})"}, {R"({"serviceTime":-5})"}})
        peer.AnswerNext("/service-time", unusable);
    service->SetEnabled(true);
    // Stops game time, so the polls below must be driven by unscaled time.
    engine->world.time.scale = 0;
    RunFrames();
    Settle();
    const auto offset = service->ServiceTimeOffset();
    // The offset is service time minus the device's own time, in seconds. The margin allows for
    // the moments the exchange takes.
    EXPECT_NEAR(offset, 1000, 2);

    // The fifth answer is an empty object.
    for (int polls : {2, 3, 4, 5}) {
        // One step of five seconds brings exactly one more poll, and each of these has an unusable
        // answer, so the offset must stay exactly what the first poll set.
        engine->Step(5);
        Settle();
        EXPECT_EQ(peer.CountOf("/service-time"), polls);
        EXPECT_EQ(service->ServiceTimeOffset(), offset);
    }
}

TEST_F(WebClient, SendsATokenOnlyWhereItIsSafe) {
    const LoopbackPeer stranger;
    std::string elsewhere = stranger.Url();
    // The stranger already differs in port; this makes the host name differ too, while still
    // reaching the same machine. The 9 is the length of the text replaced.
    elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "localhost");
    // Two redirects in a row: /items to /moved on the same peer, which must still get the token,
    // and from there to the stranger, which must not.
    peer.AnswerNext("/items", {.status = 302, .location = "/moved"});
    peer.AnswerNext("/moved", {.status = 302, .location = elsewhere + "/items"});
    EXPECT_EQ(Ask(&Service::GetItemList).error, "");
    EXPECT_TRUE(peer.Requests().at(1).headers.contains("Authorization"));
    EXPECT_FALSE(stranger.Requests().at(0).headers.contains("Authorization"));

    // The line break in the first token would begin a header of its own. Such a token, like an
    // empty one, is left out, and the request goes out without it.
    for (const char* token : {"a\r\nX-Injected: 1", ""}) {
        LogIn(token);
        Ask(&Service::GetItemList);
        const auto headers = peer.Requests().back().headers;
        EXPECT_FALSE(headers.contains("Authorization") || headers.contains("X-Injected"));
    }
}

TEST_F(WebClient, KeepsSecretsOutOfTheLog) {
    for (const bool debug : {false, true}) {
        Connect(peer.Url(), debug ? "debug='true'" : "");
        // Made anew in each round, so that each debug setting is judged by its own lines.
        const LogRecorder log;
        peer.AnswerNext("/login", {loginAnswer});
        // The answer breaks off inside the token, so it cannot be parsed; the token must be masked
        // all the same, despite the capital L and the space before the colon.
        peer.AnswerNext("/login", {.body = R"({"player":{"LoginToken" : "new-token)", .isCut = true});
        // Echoes the password as it was sent, JSON-escaped and percent-encoded, and once more in
        // plain form. Both must be masked.
        peer.AnswerNext("/login", {"Bad body %22hunter2%20%5c%22%22, that is hunter2 \"", 400});
        peer.AnswerNext("/items", {"Unknown bearer the-token", 401});
        for (int attempt = 0; attempt < 3; ++attempt)
            Ask(&Service::Login, "kim", "hunter2 \"");
        Ask(&Service::GetItemList);

        for (const char* secret : {"hunter2", "the-token", "new-token"})
            EXPECT_THAT(log.lines, Each(Not(HasSubstr(secret))));
        // Errors are logged with and without debug; the lines checked next appear only with it.
        EXPECT_THAT(log.lines, Contains("[GET->Error]/items HTTP 401 Unknown bearer ***"));
        EXPECT_EQ(log.Has(R"([POST->Data] /login {"username":"kim","password":"***"})"), debug);
        EXPECT_EQ(log.Has("[GET->Authorization] /items"), debug);
        EXPECT_EQ(log.Has("[POST->Result] /login {"), debug);
        if (!debug) {
            // Nothing of the login that went well; one line for each of the three that failed.
            const auto isClients = [](const std::string& line) { return line.starts_with('['); };
            EXPECT_EQ(std::ranges::count_if(log.lines, isClients), 3);
        }
    }
}

TEST_F(WebClient, LogsAnAnswerAsOneLineOfAtMostFourThousandCharacters) {
    const LogRecorder log;
    // The device id becomes ***, and the carriage return, the line feed and the control byte
    // become a space each. "*** said  no " is then 13 characters, which leaves 3987 of the 5000 x
    // before the cut at 4000, so the length is counted after masking and without the dots.
    peer.AnswerNext("/guest-login", {"device-42 said\r\nno\x01" + std::string(5000, 'x'), 400});
    Ask(&Service::GuestLogin, "device-42");
    EXPECT_THAT(log.lines,
                Contains("[POST->Error]/guest-login HTTP 400 *** said  no " + std::string(4000 - 13, 'x') + "..."));
}

}  // namespace
}  // namespace quarn

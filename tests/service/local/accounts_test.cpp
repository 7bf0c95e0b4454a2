// The call pattern, logins and names.
#include "service/local/local_back_end.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The lines are compared straight after the calls, with no waiting, so an answer that came later
// would be missed.
TEST_P(LocalBackEnd, LogsRaisesItsEventsAndAnswersBeforeACallReturns) {
    LogRecorder log;
    service->onServiceStart.Add(&log, [] { Log::Info("start"); });
    service->onServiceFinish.Add(&log, [] { Log::Info("finish"); });
    // The error callback is Log::Info itself, so a refusal shows up in the log as its bare code.
    // That is why INVALID_STAGE_DATA stands where "success" would.
    const auto onSuccess = [](const auto&) { Log::Info("success"); };

    service->GetHelperList(onSuccess, Log::Info);
    service->StartStage("nowhere", onSuccess, Log::Info);
    // Without callbacks the refusal leaves no line of its own. The two calls after it add no line
    // at all, neither a name nor the events.
    service->StartStage("nowhere");
    service->OpenHardCurrentRewerd(1);
    service->GetServiceTime();

    EXPECT_THAT(log.lines, ElementsAre("Call Service: GetRandomPlayerList", "start", "finish", "success",        //
                                       "Call Service: StartStage", "start", "finish", Code::INVALID_STAGE_DATA,  //
                                       "Call Service: StartStage", "start", "finish"));
}

// The logged names differ from the method names, and the exact strings are fixed here. No handler
// is added to the start and finish events, so only the names appear.
TEST_P(LocalBackEnd, LogsSomeCallsUnderAnotherName) {
    const LogRecorder log;
    service->GetArenaOpponentList();
    service->FriendRequest("t");
    service->FriendAccept("t");
    service->FriendDecline("t");
    service->FriendDelete("t");
    service->OpenIapPackage_iOS("p", "r");
    service->OpenIapPackage_Android("p", "d", "s");

    EXPECT_THAT(log.lines, ElementsAre("Call Service: FindUser", "Call Service: SendFriendRequest",
                                       "Call Service: SendFriendAccept", "Call Service: SendFriendDecline",
                                       "Call Service: SendFriendDelete", "Call Service: OpenIAPPackage_iOS",
                                       "Call Service: DoOpenIAPPackage_Android"));
}

TEST_P(LocalBackEnd, GivesANewPlayerTheStartingGoods) {
    // A null entry among the starting characters is skipped but still uses up its position: the
    // list is now knight, null, cleric, so the cleric stands at 2 and there are just two slots.
    // The change has to come before Register, because a player's goods are handed out when the
    // player is made.
    Rules().startCharacters.insert(Rules().startCharacters.begin() + 1, nullptr);
    Enter(Ask(&Service::Register, "kim", "secret"));

    EXPECT_EQ(Balance("GOLD"), 1000);
    EXPECT_EQ(Balance("GEM"), 10);
    EXPECT_EQ(Pool("STAGE_STAMINA"), 10);
    EXPECT_EQ(Ask(&Service::GetStaminaList).list.size(), 8u);
    EXPECT_EQ(Ask(&Service::GetItemList).list.size(), 3u);
    EXPECT_EQ(Ask(&Service::GetUnlockItemList).list.size(), 3u);
    EXPECT_EQ(StoredPlayer()->selectedArenaFormation, "ARENA_FORMATION_A");
    for (const char* formation : {"STAGE_FORMATION_A", "ARENA_FORMATION_A"}) {
        const auto slots = PlayerFormation::GetList(formation);
        ASSERT_EQ(slots.size(), 2u);
        EXPECT_EQ(slots[1]->position, 2);
        EXPECT_EQ(slots[1]->itemId, IdOf("cleric"));
    }
    EXPECT_THAT(Ask(&Service::GetAvailableLootBoxList).list, ElementsAre("box", "gem_box", "letter"));
    EXPECT_THAT(Ask(&Service::GetAvailableIapPackageList).list, ElementsAre("pack.1"));
}

TEST_P(LocalBackEnd, ChecksNamesAndPasswords) {
    // The name is unknown, so this call registers it. Further down the same call with another
    // password is refused instead of making a second account.
    const auto kim = Ask(&Service::RegisterOrLogin, "Kím", "secret").player;

    EXPECT_EQ(Ask(&Service::Register, "Kím", "other").error, Code::EXISTED_USERNAME);
    EXPECT_EQ(Ask(&Service::Register, "lee", "").error, Code::EMPTY_USERNAME_OR_PASSWORD);
    EXPECT_EQ(Ask(&Service::GuestLogin, "").error, Code::EMPTY_USERNAME_OR_PASSWORD);
    EXPECT_EQ(Ask(&Service::RegisterOrLogin, "Kím", "SECRET").error, Code::INVALID_USERNAME_OR_PASSWORD);
    // The fixture's player came in as the guest "device", as the GuestLogin below confirms. A
    // guest credential must not open through the login with name and password, even when the id is
    // given for both.
    EXPECT_EQ(Ask(&Service::Login, "device", "device").error, Code::INVALID_USERNAME_OR_PASSWORD);
    // A device's id is no user name.
    EXPECT_EQ(Ask(&Service::Register, "device", "other").error, "");
    // The second value of Either belongs to the document store, which ignores case, accents and
    // outer spaces when it looks up a name, and so finds "Kím".
    EXPECT_EQ(Ask(&Service::Login, " KIM\u3000", "secret").error, Either(Code::INVALID_USERNAME_OR_PASSWORD, ""));
    // Registering the user name "device" made a separate account, so the guest login still leads
    // to the first player.
    EXPECT_EQ(Ask(&Service::GuestLogin, "device").player->id, Player::CurrentPlayerId());

    Enter(Ask(&Service::Login, "Kím", "secret"));
    EXPECT_EQ(Player::CurrentPlayerId(), kim->id);
    // The credential sent to the client has its password blanked, while the stored record holds
    // the Argon2id hash.
    const auto credential = Ask(&Service::GetAuthList).list.at(0);
    EXPECT_EQ(credential->username, "Kím");
    EXPECT_EQ(credential->password, "");
    EXPECT_THAT(Store().FindById<PlayerAuth>(credential->Id())->password, StartsWith("$argon2id$"));
}

// The record is inserted directly, so its password is still plain. A wrong attempt is refused, the
// first right one replaces the text with a hash, and the second right one shows that the same
// password also matches the hash.
TEST_P(LocalBackEnd, HashesAPlainPasswordOfAnOlderFileAtLogin) {
    const PlayerAuth old{
        .playerId = Player::CurrentPlayerId(), .type = "NORMAL", .username = "old", .password = "plain"};
    Store().Insert(old);

    EXPECT_EQ(Ask(&Service::Login, "old", "wrong").error, Code::INVALID_USERNAME_OR_PASSWORD);
    EXPECT_EQ(Ask(&Service::Login, "old", "plain").error, "");
    EXPECT_THAT(Store().FindById<PlayerAuth>(old.Id())->password, StartsWith("$argon2id$"));
    EXPECT_EQ(Ask(&Service::Login, "old", "plain").error, "");
}

TEST_P(LocalBackEnd, TakesAnyTextAsAName) {
    // To the document store a blank name is no name, which this player has already.
    EXPECT_EQ(Ask(&Service::SetProfileName, "  ").error, Either("", Code::EXISTED_PROFILE_NAME));
    // The length given for "a\0b" keeps the null byte and what follows it. "a" comes straight
    // after, because a store that cut the text at the null byte would take "a" for the name
    // already held and refuse it.
    for (const std::string& name : {std::string("x'); DROP TABLE player; --"), std::string("\"\\{가🐉}%_"),
                                    std::string(200'000, 'a'), std::string("a\0b", 3), std::string("a")}) {
        ASSERT_EQ(Ask(&Service::SetProfileName, name).error, "");
        EXPECT_EQ(StoredPlayer()->profileName, name);
        EXPECT_EQ(Ask(&Service::SetProfileName, name).error, Code::EXISTED_PROFILE_NAME);
    }
    EXPECT_EQ(Ask(&Service::SetProfileName, "").error, Code::EMPTY_PROFILE_NAME);
    EXPECT_EQ(Ask(&Service::SetProfileName, "not \xff UTF-8").error, "");
    // The spaces survive in one store and are trimmed in the document store. Reopening makes the
    // check read what was really saved.
    EXPECT_EQ(Ask(&Service::SetProfileName, " Kim ").error, "");
    Reopen();
    EXPECT_EQ(StoredPlayer()->profileName, Either(" Kim ", "Kim"));
}

TEST_P(LocalBackEnd, RefusesATokenThatWasReplaced) {
    // The list covers calls on the player's own data, on friends and on other players, so a token
    // check dropped from one of them shows up here. The argument false keeps the token, which lets
    // the list be run repeatedly.
    const auto errors = [&] {
        return std::vector{Ask(&Service::ValidateLoginToken, false).error,
                           Ask(&Service::GetItemList).error,
                           Ask(&Service::SellItems, ItemCounts{}).error,
                           Ask(&Service::GetFriendList).error,
                           Ask(&Service::FindUser, "kim").error,
                           Ask(&Service::FriendAccept, "kim").error,
                           Ask(&Service::GetHelperList).error,
                           Ask(&Service::GetArenaOpponentList).error};
    };
    EXPECT_THAT(errors(), testing::Each(""));
    // True issues a new token. The answer is not passed to Enter, so the client goes on sending
    // the old one and is refused. After Logout the calls are refused with the same code.
    EXPECT_EQ(Ask(&Service::ValidateLoginToken, true).error, "");
    EXPECT_THAT(errors(), testing::Each(Code::INVALID_LOGIN_TOKEN));
    service->Logout();
    EXPECT_THAT(errors(), testing::Each(Code::INVALID_LOGIN_TOKEN));
}

TEST_P(LocalBackEnd, ForgetsThePlayerAtLogout) {
    Prefs().WriteInt("G_IS_AUTO_PLAY", 1);
    Enter(Ask(&Service::ValidateLoginToken, true));
    EXPECT_TRUE(Prefs().Has("G_IS_AUTO_PLAY"));

    bool isOut = false;
    // The callback looks at the state at the moment it runs: the current player and the item map
    // must already be cleared by then.
    service->Logout([&] { isOut = !Player::CurrentPlayer() && PlayerItem::DataMap().empty(); });
    EXPECT_TRUE(isOut);
    // With no current player this call throws instead of answering with an error code.
    EXPECT_THROW(service->OpenHardCurrentRewerd(1), std::runtime_error);
    Restart();
    // The fallback "none" tells a missing key from an empty one: logout writes an empty token, but
    // removes G_IS_AUTO_PLAY altogether.
    EXPECT_EQ(Prefs().ReadText("LOGIN_TOKEN", "none"), "");
    EXPECT_FALSE(Prefs().Has("G_IS_AUTO_PLAY"));
}

}  // namespace
}  // namespace quarn

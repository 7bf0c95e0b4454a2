// Plays the shipped game on the web back-end, against a peer that delays its answers.
#include "core/records/records.h"
#include "support/game/web_game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class WebJourney : public WebGameTest {
protected:
    // With a delay the loading overlay stays up for some frames, so the tests meet the waiting
    // that a player would.
    WebJourney() { peer.SetDelay(0.05); }

    /// Until the overlay has gone; it swallows taps while a call is open.
    void AwaitAnswers() {
        // Gives up after 600 frames, and the assertion below then fails. It ends just this method,
        // so PlayPatiently still goes on to its next line.
        for (int frame = 0; frame < 600 && Find("Game/Loading").IsActive(); ++frame)
            player->RunFrames();
        ASSERT_FALSE(Find("Game/Loading").IsActive());
    }

    /// Plays the lines one by one, each after the answers to the one before.
    void PlayPatiently(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            Play(line);
            AwaitAnswers();
        }
    }
};

TEST_F(WebJourney, RetriesAListWinsWithAHelperAndMakesFriends) {
    Play("# include new_guest");
    // Cuts the next answer to this path, which is the one that the restart asks for. Later calls
    // are answered as usual.
    peer.AnswerNext("/items", {.isCut = true});
    Play("# restart");
    PlayPatiently(
        {"until 5 Tap to Start", "tap Tap to Start", "until 5 Cannot reach the server", "tap OK", "until 5 Adventure"});
    // The restart and the retry go on with the stored login instead of making a second guest. The
    // items are asked for three times: at the first login, in the call that is cut, and again
    // after OK.
    EXPECT_EQ(peer.CountOf("/guest-login"), 1);
    EXPECT_EQ(peer.CountOf("/items"), 3);

    PlayPatiently({"tap AdventureButton", "tap meadow_1", "tap Choice", "tap Start", "until 10 Wave 1/2", "tap Auto",
                   "until 120 Add Friend", "tap AddFriend", "until 5 Victory", "tap Home", "until 5 Adventure"});
    EXPECT_THAT(remote.friendships.asked, ElementsAre("Fake_Pip"));
    EXPECT_TRUE(PlayerClearStage::TryGetData("meadow_1"));
    // The game's purse and the server's must agree after the reward, so neither side may count it
    // twice or miss it.
    EXPECT_EQ(PlayerCurrency::SoftCurrency()->amount,
              remote.Store().FindById<PlayerCurrency>(PlayerCurrency::SoftCurrency()->Id())->amount);

    // Decline and Accept answer two different requests, since an answered one leaves the list. The
    // checks below show that Marigold was accepted, that Pip was not, and that Old Tom still
    // waits.
    PlayPatiently({"tap FriendsButton", "tap RequestsTab", "tap Decline", "tap Accept", "expect Old Tom"});
    EXPECT_FALSE(player->CanRead("Pip") || player->CanRead("Marigold"));
    EXPECT_THAT(remote.friendships.friends, ElementsAre("Fake_Marigold"));
    PlayPatiently({"tap FriendsTab", "expect Marigold", "tap Remove"});
    EXPECT_FALSE(player->CanRead("Marigold"));
    // With no arguments the matcher asks for an empty list.
    EXPECT_THAT(remote.friendships.friends, ElementsAre());
}

TEST_F(WebJourney, ALoginThatHasEndedLeadsFromTheBattleToTheTitle) {
    Play("# include new_guest");
    PlayPatiently({"tap AdventureButton", "tap meadow_1", "tap Start", "until 10 Wave 1/2"});
    // The tokens end in the middle of the battle, and giving up is what brings the refusal to
    // light. The way back in is a new guest login from the title.
    remote.RevokeTokens();
    PlayPatiently({"tap PauseButton", "tap GiveUp", "until 5 Invalid login token", "tap OK", "until 5 Tap to Start",
                   "tap Tap to Start", "tap Play as Guest", "until 5 Adventure"});
}

TEST_F(WebJourney, KeepsADuelsWinWhenItsFirstReportIsLost) {
    Play("# include new_guest");
    // Just the first report is lost. After OK the duel still has to reach its victory screen, and
    // the score below shows that the win was counted.
    peer.AnswerNext("/finish-duel", {.isCut = true});
    PlayPatiently({"tap ArenaButton", "tap Choice", "tap Start", "until 5 Auto", "tap Auto",
                   "until 120 Cannot reach the server", "tap OK", "until 5 Victory", "tap Home", "until 5 Adventure"});
    EXPECT_GT(Player::CurrentPlayer()->arenaScore, 0);
}

TEST_F(WebJourney, PlaysOnWithIdsThatTheDefinitionsDoNotKnow) {
    Play("# include new_guest");
    const std::string me = Player::CurrentPlayerId();
    PlayerItem unknown;
    // The item has an owner but a definition that does not exist. The formations below point at it
    // by its id, so looking up the item works and looking up its definition does not.
    unknown.id = "from a later version";
    unknown.playerId = me;
    unknown.dataId = "unknown";
    remote.Store().Insert(unknown);
    // Nine records: two formations that the game uses and one that it does not, each with an
    // ordinary position and one beyond either end.
    for (const char* formation : {"STAGE_FORMATION_A", "ARENA_FORMATION_A", "unknown"})
        for (int position : {-1, 3, 99})
            remote.Store().Insert(
                PlayerFormation{.playerId = me, .dataId = formation, .position = position, .itemId = unknown.id});
    remote.Store().Insert(PlayerCurrency{.playerId = me, .dataId = "unknown"});
    remote.Store().Insert(PlayerStamina{.playerId = me, .dataId = "unknown"});
    remote.Store().Insert(PlayerClearStage{.playerId = me, .dataId = "unknown"});
    remote.Store().Insert(PlayerUnlockItem{.playerId = me, .dataId = "unknown"});
    const PeerAnswer stranger{R"({"list":[{"id":"Fake_Pip","profileName":"Stranger","mainCharacter":"unknown"}]})"};
    // These answers wait until their path is next called. They are set before the restart because
    // the game may ask for some of them while it loads.
    for (const char* path : {"/friends", "/helpers", "/opponents"})
        peer.AnswerNext(path, stranger);
    for (const char* path : {"/available-lootboxes", "/available-iap-packages"})
        peer.AnswerNext(path, {R"({"list":["unknown"]})"});
    peer.AnswerNext("/achievements", {R"({"list":[{"dataId":"unknown"}]})"});
    // Combines a high rating, a reward and a created item of an unknown definition, and the
    // deletion of an id that the player does not own.
    peer.AnswerNext(
        "/finish-stage",
        {R"({"rating":9,"rewardItems":[{"id":"a","dataId":"unknown"}],"createItems":[{"id":"a","dataId":"unknown"}],"deleteItemIds":["b"]})"});
    peer.AnswerNext("/start-duel", {R"({"session":"s","opponentCharacters":[{"dataId":"unknown"}]})"});
    peer.AnswerNext("/finish-duel", {});

    Play("# restart\n# include resume");
    // The joined string is a temporary, but it lives until the whole call has returned, so the
    // pointer from c_str() stays valid while the lines are played.
    for (const char* page :
         {"Heroes", "Equipment", "Materials", "Formation", "Friends", "Summon", "Shop", "Codex", "Achievements"})
        PlayPatiently({("tap " + std::string(page) + "Button").c_str(), "tap Back", "until 5 Adventure"});
    PlayPatiently({"tap AdventureButton", "tap meadow_1", "tap Choice", "tap Start", "until 10 Wave 1/2", "tap Auto",
                   "until 120 Add Friend", "tap No", "until 5 Victory", "tap Home", "until 5 Adventure"});
    // Automatic play is not switched on here: the one opponent in the answer is unknown, and the
    // script just waits for the Home button.
    PlayPatiently({"tap ArenaButton", "tap Choice", "tap Start", "until 60 Home", "tap Home", "until 5 Adventure"});
}

}  // namespace
}  // namespace quarn

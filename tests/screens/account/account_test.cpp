/*
 * Tests the login form, the header and the friend lists, mixing scripted taps with direct calls on
 * the screens. The tests of the lists and the header begin with the new_guest script, while the
 * two about the login form start at the title and log in themselves. A failing service is imitated
 * by overwriting the login token of the current player, so that the next request is turned down
 * and its error dialog can be tapped away.
 */
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/ui/toggle.h"
#include "instance/game_instance.h"
#include "screens/account/login_scene_manager.h"
#include "screens/account/ui_player_list.h"
#include "screens/cards/ui_item.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using Account = GameTest;

// The profile name is derived from the id, so a record made as "b" is looked for on screen as
// "Player b".
std::shared_ptr<Player> Somebody(const std::string& id, const std::string& mainCharacter = "") {
    auto somebody = std::make_shared<Player>();
    somebody->id = id;
    somebody->profileName = "Player " + id;
    somebody->mainCharacter = mainCharacter;
    return somebody;
}

TEST_F(Account, RegisteringAloneLogsNobodyIn) {
    Play("tap Tap to Start");
    UIAuthentication& form = *LoginSceneManager::Singleton()->loginDialog;
    form.SetUsername("ada");
    form.SetPassword("pw");

    form.OnClickRegister();
    EXPECT_FALSE(Player::CurrentPlayer());
    EXPECT_TRUE(form.IsVisible());

    // The name is registered by now and the fields are still filled in, so the combined button has
    // to end in a login.
    form.OnClickRegisterOrLogin();
    EXPECT_TRUE(Player::CurrentPlayer());
    EXPECT_FALSE(form.IsVisible());
}

TEST_F(Account, TheFormShowsRememberMeAsItWasLeft) {
    Play(R"(tap Tap to Start
            tap Remember me
            tap Play as Guest
            type Ada
            tap OK
            until 5 Got it
            tap Got it)");
    // The single tap switched the toggle off, so this login must leave no token behind.
    EXPECT_EQ(GameInstance::GameService().GetPrefsLoginToken(), "");

    Play("tap AccountButton\ntap Log Out\nuntil 5 Tap to Start\ntap Tap to Start");
    EXPECT_FALSE(Player::CurrentPlayer());
    EXPECT_FALSE(Get<Toggle>("LoginDialog/Remember").IsOn());
}

TEST_F(Account, TheHeaderFollowsARecordThatIsChangedInPlace) {
    Play("# include new_guest");
    // Written straight into the cached record without a setter to announce it, so the header has
    // to notice the new amount by itself.
    PlayerCurrency::SoftCurrency()->amount = 7654321;
    Play("tap Friends\nuntil 1 7,654,321");
}

TEST_F(Account, AnAnsweredRequestLeavesTheListAndAFailedOneStays) {
    Play("# include new_guest\ntap Friends\ntap Requests");
    auto& requests = Get<UIPlayerList>("FriendsPage/Requests");
    const std::string hero = Database().startCharacters.front()->Id();
    // The empty id and the null are dropped, which leaves two entries. An unknown main character
    // does not cost "b" its place, only its portrait.
    requests.SetListItems({Somebody("a", hero), Somebody(""), nullptr, Somebody("b", "no_such_hero")});
    ASSERT_EQ(requests.UIEntries().size(), 2u);
    EXPECT_EQ(requests.FindListItem("a")->uiMainCharacter->data->dataId, hero);
    EXPECT_FALSE(requests.FindListItem("b")->uiMainCharacter->data);

    // Renaming the entry gives the script a path that leads to this one's Accept button.
    requests.FindListItem("a")->Self().name = "First";
    Play("tap First/Accept");
    EXPECT_FALSE(requests.FindListItem("a"));

    Player::CurrentPlayer()->loginToken = "expired";
    Play("tap Decline\nuntil 1 Invalid login token\ntap OK\nexpect Player b");
}

TEST_F(Account, AListIsFetchedAtEveryOpeningAndKeptWhenThatFails) {
    Play("# include new_guest\ntap Friends");
    // A friend the service knows nothing of: while "Player a" can be read, no fetch has replaced
    // the list.
    Get<UIPlayerList>("FriendsPage/Friends").SetListItems({Somebody("a")});

    // The exchange keeps the valid token for the third opening, which must succeed and empty the
    // list.
    const std::string token = std::exchange(Player::CurrentPlayer()->loginToken, "expired");
    Play("tap Back\ntap Friends\nuntil 1 Invalid login token\ntap OK\nuntil 1 Player a");

    Player::CurrentPlayer()->loginToken = token;
    Play("tap Back\ntap Friends\nuntil 1 No friends yet");
}

}  // namespace
}  // namespace quarn

/*
 * Drives GameInstance, the object that outlives the scenes and handles logins, errors and the
 * loading of the player's data. The tests call its handlers directly or raise the service's
 * events, and then look at the dialogs, the scene loads and the player's records. Errors form a
 * queue in which each keeps its own retry, and much of what is checked here is the order and the
 * fate of that queue.
 */
#include "instance/game_instance.h"

#include <fstream>

#include "core/records/records.h"
#include "core/ui_library/ui_input_dialog.h"
#include "service/sql_store/sqlite_file.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class Instance : public GameTest {
protected:
    static GameInstance& Game() { return *GameInstance::Singleton(); }

    // Counts the scenes entered while the work runs and during two frames after it, so that a load
    // that was only asked for is counted too.
    int SceneLoadsDuring(const std::function<void()>& work) {
        int loads = 0;
        const Tracked listener;
        World::Current().sceneEntered.Add(&listener, [&] { ++loads; });
        work();
        player->RunFrames(2);
        return loads;
    }
};

TEST_F(Instance, ErrorsWaitTheirTurnEachWithItsOwnRetry) {
    Start();
    std::vector<std::string> retried;
    Game().ShowMessageDialog("Notice", "First come");
    // A plain message is dropped while another is open. The errors below wait in line instead.
    Game().ShowMessageDialog("Notice", "Dropped");
    Game().OnGameServiceError("ERROR_NETWORK", [&] {
        retried.push_back("network");
        // The retry itself raises a message, which must go behind the error already waiting.
        Game().WarnNotEnoughHardCurrency();
    });
    Game().OnGameServiceError("ERROR_FROM_A_NEWER_SERVER", [&] { retried.push_back("unknown"); });

    std::vector<std::string> shown;
    // Closes one dialog a round and notes its text first. The wait gives a dialog time to settle
    // before OK is tapped.
    while (Game().messageDialog->IsVisible()) {
        shown.push_back(Game().messageDialog->Content());
        player->Wait(0.5);
        player->Tap("OK");
    }
    // A code without a text of its own still gets its dialog, with empty content, and its retry
    // still runs.
    EXPECT_THAT(shown, ElementsAre("First come", "Cannot reach the server", "", "Not enough Gem(s)"));
    EXPECT_THAT(retried, ElementsAre("network", "unknown"));
}

TEST_F(Instance, TheOverlayStaysUntilTheLastOpenCallIsAnswered) {
    Start();
    BaseGameService& service = GameInstance::GameService();
    // A finish without a start must not count below zero. The count goes 0, 1, 2, 1, so one call
    // is still open at the tap; from -1 it would have reached 0 and the overlay would be gone.
    service.onServiceFinish.Raise();
    service.onServiceStart.Raise();
    service.onServiceStart.Raise();
    service.onServiceFinish.Raise();
    EXPECT_THROW(player->Tap("Tap to Start"), PlayError);

    service.onServiceFinish.Raise();
    player->Tap("Tap to Start");
}

TEST_F(Instance, TheFirstInstanceOutlivesAReloadOfTheFirstScene) {
    Start();
    const auto first = GameInstance::Singleton();
    // The scene brings another instance with it, which must give way to the first.
    World::Current().LoadScene("boot");
    player->RunFrames(2);

    EXPECT_EQ(GameInstance::Singleton(), first);
    EXPECT_EQ(World::Current().Root().AllBelow<GameInstance>().size(), 1u);
}

TEST_F(Instance, ABlankNameIsAskedForAgain) {
    Play("tap Tap to Start\ntap Play as Guest\nuntil 5 Enter your name");
    // A tab and a wide space count as blank too, not just the ordinary space.
    for (const char* blank : {"   ", "\t\u3000"}) {
        // Hidden first, so that a visible dialog can only come from the login below.
        Game().HideInputDialog();
        PlayerResult login;
        // A copy, so that blanking the name leaves the current player alone.
        login.player = Player::CurrentPlayer()->Clone();
        login.player->profileName = blank;

        // The login must stop at the question and load no scene.
        EXPECT_EQ(SceneLoadsDuring([&] { Game().OnGameServiceLogin(login); }), 0);
        EXPECT_TRUE(Game().inputDialog->IsVisible());
    }
}

TEST_F(Instance, ALoginAnswerWithoutAPlayerLeadsBackToTheTitle) {
    Play("tap Tap to Start");
    // An empty result has no player in it, so the answer has to be checked before the player is
    // used.
    Game().OnGameServiceLogin(PlayerResult{});
    Play("until 1 Invalid player data\ntap OK\nuntil 1 Tap to Start");
}

TEST_F(Instance, AnEndedLoginLeadsToTheTitleAndDropsTheErrorsQueuedBehindIt) {
    Play("# include new_guest");
    std::vector<std::string> retried;
    Game().OnGameServiceError("ERROR_INVALID_LOGIN_TOKEN", [&] { retried.push_back("login"); });
    // Waits behind the first error. An ended login makes its retry pointless, so neither retry may
    // run.
    Game().OnGameServiceError("ERROR_NETWORK", [&] { retried.push_back("network"); });
    Play("until 1 Invalid login token\ntap OK\nuntil 5 Tap to Start");

    EXPECT_FALSE(Game().messageDialog->IsVisible());
    EXPECT_THAT(retried, ElementsAre());
    // The player and the stored token must both be gone, or the next start would carry on with the
    // ended login.
    EXPECT_FALSE(Player::CurrentPlayer());
    EXPECT_EQ(GameInstance::GameService().GetPrefsLoginToken(), "");
}

TEST_F(Instance, TheSceneWaitsUntilEveryFailedListHasBeenRetried) {
    Play("# include new_guest");
    PlayerItem::ClearData();
    // A box that no list contains, so it disappears only if the list is replaced and not added to.
    GameInstance::AvailableLootBoxes().push_back("withdrawn");

    // Seven of the nine lists check the login, and fail for as long as the players cannot be read.
    SqliteFile save(dataFolder.path + "/quarnDb.sqlite3");
    // The table is away during the first load only; it is renamed back before the retries, so that
    // they can succeed.
    save.ExecuteNonQuery("ALTER TABLE player RENAME TO away");
    EXPECT_EQ(SceneLoadsDuring([] { Game().GetAllPlayerData(GameInstance::LoadAllPlayerDataState::GoToManageScene); }),
              0);
    save.ExecuteNonQuery("ALTER TABLE away RENAME TO player");
    // Seven failed lists mean seven dialogs. Six taps must leave the scene alone, and only the
    // last, with none left, loads it.
    for (int left = 6; left >= 0; --left)
        EXPECT_EQ(SceneLoadsDuring([&] { player->Tap("OK"); }), left == 0 ? 1 : 0) << left << " lists left";

    EXPECT_FALSE(PlayerItem::DataMap().empty());
    EXPECT_THAT(GameInstance::AvailableLootBoxes(), testing::Not(testing::Contains("withdrawn")));
}

TEST_F(Instance, AnItemResultIsMergedOnlyOnSuccessAndLeavesTheCurrencies) {
    Play("# include new_guest");
    const std::string itemId = PlayerItem::DataMap().begin()->first;
    const auto gold = PlayerCurrency::SoftCurrency();
    // A failed result that still names an item to delete: the error must keep it from being
    // applied.
    auto result = Failure<ItemResult>("ERROR_UNKNOW");
    result.deleteItemIds = {itemId};
    result.updateCurrencies = {gold->Clone()};

    GameInstance::OnGameServiceItemResult(result);
    EXPECT_TRUE(PlayerItem::FindData(itemId));

    // The same result without its error now removes the item, so the error alone made the
    // difference.
    result.error.clear();
    GameInstance::OnGameServiceItemResult(result);
    EXPECT_FALSE(PlayerItem::FindData(itemId));
    // The copy has the same amount, so it is the record itself that is compared: the copy must not
    // have taken its place.
    EXPECT_EQ(PlayerCurrency::SoftCurrency(), gold);
}

TEST_F(Instance, ADamagedSaveIsExplainedAtTheStartAndAtEveryLogin) {
    // Has to be in place before the game starts and opens the save. The stream is a temporary, so
    // it is written out and closed by the end of the statement.
    std::ofstream(dataFolder.path + "/quarnDb.sqlite3") << std::string(4096, 'x');
    Start();
    const std::string problem = GameInstance::GameService().SaveProblem();
    // An empty text would make both waits below meaningless, so the test stops here if there is
    // none.
    ASSERT_NE(problem, "");

    player->Until(1, problem);
    Play("tap OK\ntap Tap to Start\ntap Play as Guest");
    // Closing the message at the start does not silence it: the login shows it again.
    player->Until(1, problem);
}

}  // namespace
}  // namespace quarn

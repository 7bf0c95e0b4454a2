/*
 * Plays whole battles from login to result screen and checks what they cost and pay: stamina,
 * gold, gems, ratings and duel scores. DistantService stands between the game and its SQLite
 * service, so that tests can delay answers or lose reports and see whether a battle is started,
 * paid or reported twice. The tests drive the game through its screens and the battle manager,
 * then compare balances. Delays and losses are set after the battle has begun, so its own start is
 * answered at once.
 */
#include "battle/battle_test.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "engine/content/type_registry.h"
#include "instance/game_instance.h"
#include "screens/battle/ui_arena_result.h"
#include "screens/battle/ui_lose.h"
#include "screens/battle/ui_pause_game.h"
#include "screens/battle/ui_win.h"
#include "service/sql_store/sqlite_game_service.h"
#include "support/game/balances.h"

namespace quarn {

/// Answers stage starts and reports late, as a remote service does, and can lose a report of either kind on the way.
class DistantService : public SQLiteGameService {
public:
    static void Describe(Schema<DistantService>& schema) { schema.Base<SQLiteGameService>(); }

    float delay = 0;
    int reportsToLose = 0;
    int reports = 0;

protected:
    void DoStartStage(const Credentials& login, const std::string& id, OnFinish<StartStageResult> onFinish) override {
        // The lambda copies its arguments because it may run long after this call has returned.
        // The qualified call reaches the base directly; a plain one would come back here.
        Later([=, this] { SQLiteGameService::DoStartStage(login, id, onFinish); });
    }

    void DoFinishStage(const Credentials& login, const std::string& session, EBattleResult result, int dead,
                       OnFinish<FinishStageResult> onFinish) override {
        Report(onFinish, [=, this] { SQLiteGameService::DoFinishStage(login, session, result, dead, onFinish); });
    }

    void DoFinishDuel(const Credentials& login, const std::string& session, EBattleResult result, int dead,
                      OnFinish<FinishDuelResult> onFinish) override {
        Report(onFinish, [=, this] { SQLiteGameService::DoFinishDuel(login, session, result, dead, onFinish); });
    }

private:
    template <class Result>
    void Report(const OnFinish<Result>& onFinish, std::function<void()> answer) {
        // Lost reports are counted too, so a loss followed by a successful repeat makes 2.
        ++reports;
        if (reportsToLose-- > 0)
            onFinish(Failure<Result>(GameServiceErrorCode::NETWORK));
        else
            Later(std::move(answer));
    }

    // Without a delay the call runs before this returns, so a test sees the outcome without
    // running frames.
    void Later(std::function<void()> call) { delay > 0 ? void(Start(AfterDelay(call))) : call(); }

    // The function is taken by value so that the coroutine keeps its own copy while it waits.
    Routine AfterDelay(std::function<void()> call) {
        co_await RealSeconds(delay);
        call();
    }
};

namespace {

class Session : public BattleTest {
protected:
    // The type is registered before the markup names it. Hero fells a rat with one hit of 10 but
    // needs two for an ogre, whose single hit of 100 kills hero.
    Session() {
        Register<DistantService>();
        service = "<DistantService/>";
        AddFighter("hero", R"(hp="100" pAtk="10" spd="100")");
        AddFighter("rat", R"(hp="10")");
        AddFighter("ogre", R"(hp="20" pAtk="100" spd="60")");
    }

    // The cast holds only because the fixture sets DistantService as the service.
    static DistantService& Service() { return static_cast<DistantService&>(GameInstance::GameService()); }

    static std::shared_ptr<Player> Helper(bool isFriend) {
        auto helper = std::make_shared<Player>();
        helper->id = "friend";
        helper->mainCharacter = "rat";
        helper->isFriend = isFriend;
        return helper;
    }

    void PlayUntil(const std::string& screen) {
        Manager().SetIsAutoPlay(true);
        RunUntil([&] { return IsShown(screen); });
    }

    bool IsHome() { return engine->world.SceneName() == "home"; }
};

TEST_F(Session, AWinIsRatedWithTheHelperAndOffersFriendshipFirst) {
    LogIn("hero", {"rat"});
    StartRoad(Helper(false));
    RunToChoiceOrEnd();
    // The helper is second among the combatants but stands at position 3.
    EXPECT_EQ(Hero(1).Position(), 3);
    // The helper falls so that the rating of 2 shows its death being counted.
    Hero(1).SetHp(0);

    PlayUntil("Friend");
    EXPECT_FALSE(IsShown("Win"));
    Get<UIBase>("Friend").Hide();
    EXPECT_TRUE(IsShown("Win"));
    EXPECT_EQ(Get<UIWin>("Win").data->rating, 2);
    EXPECT_EQ(Gold(), 100);

    StartRoad(Helper(true));
    PlayUntil("Win");
    EXPECT_FALSE(IsShown("Friend"));
}

TEST_F(Session, NothingStartsWithAnEmptyFormation) {
    LogIn("", {"rat"});
    StartRoad();
    BaseGamePlayManager::StartDuel("Fake_Rival");
    // The empty formation is turned down without an error message and without spending any of the
    // 10 stamina.
    EXPECT_EQ(ConfirmError(), "");
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(StageStamina(), 10);
}

TEST_F(Session, ARefusedStartChangesNothingOfWhatIsBeingPlayed) {
    LogIn("hero", {"rat"});
    StartRoad(Helper(true));
    PlayUntil("Win");

    // Neither the next stage nor a duel with an unknown rival can start. Both refusals must leave
    // the stage and the helper remembered, since the restart below depends on them.
    Get<UIWin>("Win").OnClickGoToNextStage();
    EXPECT_NE(ConfirmError(), "");
    BaseGamePlayManager::StartDuel("nobody");
    EXPECT_NE(ConfirmError(), "");

    Get<UIWin>("Win").OnClickRestart();
    RunFrames(2);
    EXPECT_EQ(BaseGamePlayManager::PlayingStage()->Id(), "road");
    EXPECT_EQ(Manager().playerFormation->Combatants().size(), 2u);
    // Each start costs 4, so 10 - 4 - 4 = 2; the refused starts cost nothing.
    EXPECT_EQ(StageStamina(), 2);
}

TEST_F(Session, ADuelHasNoHelperNoRestartAndNoRevive) {
    LogIn("hero", {"ogre"});
    StartRoad(Helper(true));
    BaseGamePlayManager::StartDuel("Fake_Rival");
    RunFrames(2);
    // The helper of the road battle must not be carried over into the duel.
    EXPECT_EQ(Manager().playerFormation->Combatants().size(), 1u);

    // Read before Restart and Revive, so that an unchanged session proves neither began a new
    // battle.
    const std::string session = BaseGamePlayManager::BattleSession();
    Manager().Restart();
    PlayUntil("Duel");
    Manager().Revive({});
    EXPECT_EQ(BaseGamePlayManager::BattleSession(), session);
    EXPECT_EQ(Get<UIArenaResult>("Duel").data->updateScore, -10);
    EXPECT_EQ(Gems(), 7);
}

TEST_F(Session, ALostDuelWhoseReportIsLostIsReportedAgainAsALoss) {
    LogIn("hero", {"ogre"});
    BaseGamePlayManager::StartDuel("Fake_Rival");
    RunFrames(2);
    Service().reportsToLose = 1;

    PlayUntil("Error");
    EXPECT_FALSE(IsShown("Duel"));
    // Confirming the error sends the report again. It must still carry the loss, hence the same
    // -10 as without the failure.
    ConfirmError();
    EXPECT_TRUE(IsShown("Duel"));
    EXPECT_EQ(Get<UIArenaResult>("Duel").data->updateScore, -10);
    EXPECT_EQ(Service().reports, 2);
}

TEST_F(Session, AReviveIsPaidOnceAndTheBattleGoesOn) {
    Fight("hero", {"ogre, ogre"});
    Manager().Revive({});
    EXPECT_EQ(Gems(), 7) << "nobody has fallen yet";

    PlayUntil("Lose");
    Get<UILose>("Lose").OnClickRevive();
    // The second click comes when the battle is already going on again, so it neither charges nor
    // raises an error: 7 - 5 = 2.
    Get<UILose>("Lose").OnClickRevive();
    EXPECT_EQ(Gems(), 2);
    EXPECT_TRUE(Hero(0).IsAlive());
    EXPECT_EQ(ConfirmError(), "");

    PlayUntil("Lose");
    // The 2 gems left do not cover a price of 5, so the screen has to stay open for another
    // choice.
    Get<UILose>("Lose").OnClickRevive();
    EXPECT_NE(ConfirmError(), "");
    EXPECT_TRUE(IsShown("Lose"));
    // A defeat is not reported while reviving is still possible.
    EXPECT_EQ(Service().reports, 0);

    Get<UILose>("Lose").OnClickGiveUp();
    RunUntil([&] { return IsHome(); });
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Session, ARestartWithoutStaminaLeavesTheBattleWinnable) {
    Fight("hero", {"ogre"});
    // Two starts leave 10 - 4 - 4 = 2 stamina, too little for the restart below.
    StartRoad();
    PlayUntil("Lose");

    Get<UILose>("Lose").OnClickRestart();
    EXPECT_NE(ConfirmError(), "");
    // The rest of the test presses a button on this screen, so it stops here if the refused
    // restart closed the battle.
    ASSERT_TRUE(IsShown("Lose"));
    Get<UILose>("Lose").OnClickRevive();
    PlayUntil("Win");
    EXPECT_EQ(Gold(), 100);
}

TEST_F(Session, ARestartMaySpendWhatRecoveredDuringTheBattle) {
    Fight("hero", {"rat"});
    StartRoad();
    // Two hours bring back 2 stamina, so 2 + 2 = 4 just pays for the restart.
    engine->platform.calendar.Skip(2 * 3600);

    Manager().Restart();
    EXPECT_EQ(ConfirmError(), "");
    EXPECT_EQ(StageStamina(), 0);
}

TEST_F(Session, ALostReportIsSentAgainButAClosedSessionLeadsHome) {
    Fight("hero", {"rat"});
    Service().reportsToLose = 1;
    PlayUntil("Error");
    ConfirmError();
    EXPECT_TRUE(IsShown("Win"));

    StartRoad();
    // Closing the session directly makes the battle's own report come too late. Repeating it
    // cannot help, so confirming leads home, and the gold stays at the 100 of the first win.
    Service().FinishStage(BaseGamePlayManager::BattleSession(), EBattleResult::Lose, 0);
    PlayUntil("Error");
    ConfirmError();
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Gold(), 100);
}

TEST_F(Session, AWinDuringASlowGiveUpIsNotReported) {
    Fight("hero", {"rat"});
    Service().delay = 10;
    // This hit will win the battle while the give-up is still waiting for its answer.
    Hero(0).DoAction(&Foe(0));
    Manager().Giveup({});
    // With one give-up under way, the second and the restart must be ignored: one report, no gold,
    // and 10 - 4 = 6 stamina.
    Manager().Giveup({});
    Manager().Restart();

    RunUntil([&] { return IsHome(); });
    EXPECT_EQ(ConfirmError(), "");
    EXPECT_EQ(std::tuple(Service().reports, Gold(), StageStamina()), std::tuple(1, 0, 6));
}

TEST_F(Session, AWinDuringASlowRestartDoesNotCloseTheNewBattle) {
    Fight("hero", {"rat"});
    Service().delay = 10;
    Hero(0).DoAction(&Foe(0));
    Manager().Restart();
    // A second restart during the wait must not pay again, so stamina ends at 2.
    Manager().Restart();

    // Long enough for two delays of 10 in a row, so a wrongly accepted second request would also
    // have been answered.
    RunSeconds(25);
    EXPECT_TRUE(Manager().IsAwaitingTarget());
    EXPECT_EQ(std::tuple(Service().reports, StageStamina()), std::tuple(0, 2));
}

}  // namespace
}  // namespace quarn

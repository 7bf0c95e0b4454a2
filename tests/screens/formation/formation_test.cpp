/*
 * Drives the formation editors, the stage and arena entrances and the adventure map by taps, then
 * compares what the screen says with the stored player records. Team() turns a formation's five
 * places into a list of definition ids, so that tests can compare teams before and after. Two
 * tests restart and resume to see that the choices were stored.
 */
#include "battle/base_game_play_formation.h"
#include "core/records/records.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class FormationScreens : public GameTest {
protected:
    FormationScreens() { Play("# include new_guest"); }

    /// The definition in each of the five places, or "-".
    static std::vector<std::string> Team(const std::string& formation) {
        std::vector<std::string> team;
        for (int position = 0; position < 5; ++position) {
            // A place reads "-" both when it has no slot record and when the slot's item is not
            // found.
            const auto slot = PlayerFormation::TryGetData(formation, position);
            const auto item = slot ? PlayerItem::FindData(slot->itemId) : nullptr;
            team.push_back(item ? item->dataId : "-");
        }
        return team;
    }
};

TEST_F(FormationScreens, APickAndAPlaceMoveAHeroAndATapAloneTakesOneOut) {
    const auto before = Team("STAGE_FORMATION_A");
    // Without a pick, a tap takes out whoever stands in the place; with ranger picked, it puts
    // ranger there. The second pick moves ranger from Place4 to Place5, which is position 4, so
    // Place4 ends empty.
    Play(R"(tap FormationButton
            tap Place5/Figure
            tap Place1/Figure
            tap Place2/Figure
            tap Place3/Figure
            tap Heroes/ranger
            expect Now tap a place
            tap Place4/Figure
            tap Heroes/ranger
            tap Place5/Figure)");
    EXPECT_FALSE(player->CanRead("Now tap a place"));
    const auto after = Team("STAGE_FORMATION_A");
    EXPECT_THAT(after, ElementsAre("-", "-", "-", "-", "ranger"));
    EXPECT_EQ(Team("ARENA_FORMATION_A"), before);

    Play("tap Back");
    EXPECT_THAT(Get<BaseGamePlayFormation>("LineUp").Characters(), ElementsAre(testing::Key(4)));
    Play("# restart\n# include resume");
    EXPECT_EQ(Team("STAGE_FORMATION_A"), after);
}

TEST_F(FormationScreens, APickDoesNotOutliveThePage) {
    const auto before = Team("STAGE_FORMATION_A");
    // Had the pick outlived Back, the tap on Place5 would have put ranger at position 4 and
    // changed the team.
    Play(R"(tap FormationButton
            tap Heroes/ranger
            tap Back
            tap FormationButton
            tap Place5/Figure)");
    EXPECT_FALSE(player->CanRead("Now tap a place"));
    EXPECT_EQ(Team("STAGE_FORMATION_A"), before);
}

TEST_F(FormationScreens, EachEditorSelectsItsOwnTeamAndAnEmptyOneStartsNothing) {
    // Start is refused twice, first for want of an opponent and then, with one chosen, for the
    // empty team.
    Play(R"(tap ArenaButton
            tap EditTeam
            tap Team B
            tap Back
            expect This team is empty
            tap Start
            expect Tap an opponent
            tap OK
            tap Choice
            tap Start
            wait 1
            expect This team is empty
            # restart
            # include resume)");
    EXPECT_EQ(Player::CurrentPlayer()->selectedArenaFormation, "ARENA_FORMATION_B");
    EXPECT_EQ(Player::CurrentPlayer()->selectedFormation, "STAGE_FORMATION_A");
}

TEST_F(FormationScreens, PreparingReplacesASelectionOfTheWrongType) {
    Player::CurrentPlayer()->selectedFormation = "ARENA_FORMATION_B";
    const LogRecorder log;
    Play("tap AdventureButton\ntap meadow_1\ntap Back\ntap meadow_1");
    EXPECT_EQ(Player::CurrentPlayer()->selectedFormation, "STAGE_FORMATION_A");
    // The first visit to meadow_1 replaces the selection and the second finds a fitting one, so a
    // single call is expected.
    EXPECT_EQ(std::ranges::count(log.lines, "Call Service: SelectFormation"), 1);
}

TEST_F(FormationScreens, TheMapShowsOneAreaAndLockedStagesSayWhatOpensThem) {
    Play("tap AdventureButton\nexpect Clear 1-1");
    EXPECT_THROW(player->Tap("meadow_2"), PlayError);
    Play("tap Desert\nexpect Clear 1-6");
    EXPECT_FALSE(player->CanRead("Clear 1-1"));
    EXPECT_TRUE(Find("Desert/Lock").IsActive());

    auto cleared = std::make_shared<PlayerClearStage>();
    cleared->playerId = Player::CurrentPlayerId();
    cleared->dataId = "meadow_6";
    PlayerClearStage::SetData(cleared);
    // The record goes in while the map is open; frames must run before the page can react to it.
    player->RunFrames();
    EXPECT_FALSE(Find("Desert/Lock").IsActive());
}

}  // namespace
}  // namespace quarn

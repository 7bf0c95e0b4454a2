/*
 * Tests the achievements page on the local service, once for each storage backend named at the
 * bottom. Progress is written straight into the service's store and the page is then opened by
 * taps, so a test has to store before it opens the page, or leave and open it again. Order, claim
 * button, balances and details are read back from the widgets.
 */
#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/text/number_text.h"
#include "engine/ui/button.h"
#include "instance/game_instance.h"
#include "screens/achievements/ui_achievement.h"
#include "service/local/local_game_service.h"
#include "support/game/balances.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class AchievementsPage : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The options line comes first, so that the backend is chosen before new_guest is played.
    void SetUp() override { Play("# options --backend " + GetParam() + "\n# include new_guest"); }

    /// Targets and rewards come from the definitions, so that balancing the game changes nothing here.
    static const Achievement& Goal(const std::string& dataId) { return *Database().Achievements().Find(dataId); }

    void StoreProgress(const std::string& dataId, int progress, bool earned = false) {
        // A cast to a reference throws std::bad_cast if the service is not a local one, so a wrong
        // setup fails here and not later.
        auto& service = dynamic_cast<LocalGameService&>(GameInstance::GameService());
        service.Store().Insert(PlayerAchievement{{}, CurrentPlayerId(), dataId, progress, earned});
    }

    /// The two at the top and the two at the bottom.
    std::vector<std::string> Ends() {
        const auto& entries = Get<UIAchievementList>("Goals").UIEntries();
        std::vector<std::string> ids;
        // Needs at least two entries: with fewer, size() - 2 wraps round to a huge number and at()
        // throws.
        for (const std::size_t place : {std::size_t{0}, std::size_t{1}, entries.size() - 2, entries.size() - 1})
            ids.push_back(entries.at(place).ui->data->dataId);
        return ids;
    }
};

TEST_P(AchievementsPage, AClaimPaysOnceAndMovesItsEntryDown) {
    // One goal far beyond its target and one a single point short of it. The label must show the
    // surplus uncapped, as 24 times the target over the target.
    const int veteran = 24 * Goal("veteran").targetAmount, starsShort = Goal("star_collector").targetAmount - 1;
    StoreProgress("pathfinder", Goal("pathfinder").targetAmount, true);
    StoreProgress("star_collector", starsShort);
    StoreProgress("mentor", Goal("mentor").targetAmount);
    StoreProgress("veteran", veteran);
    Play("tap AchievementsButton\nuntil 1 " + N0(veteran) + "/" + N0(Goal("veteran").targetAmount) + "\nexpect " +
         N0(starsShort) + "/" + N0(Goal("star_collector").targetAmount));
    // What can be claimed comes first, what is unfinished follows, and what has been paid is last.
    EXPECT_THAT(Ends(), ElementsAre("mentor", "veteran", "gladiator", "pathfinder"));
    EXPECT_FALSE(Get<UIAchievementList>("Goals").UIEntries()[2].ui->buttonEarn->interactable);

    // Worked out before the tap, because the claim changes both balances.
    const int gold = Gold() + Goal("mentor").rewardSoftCurrency, gems = Gems() + Goal("mentor").rewardHardCurrency;
    Play("tap Goals/Claim");
    EXPECT_EQ(std::pair(Gold(), Gems()), std::pair(gold, gems));
    Play("expect " + N0(gold) + "\nexpect " + N0(gems));
    // The paid goal drops to the very end, so star_collector moves up to second place and
    // gladiator leaves the bottom pair.
    EXPECT_THAT(Ends(), ElementsAre("veteran", "star_collector", "pathfinder", "mentor"));

    // After a restart the balances and the order can only come from what was saved.
    Play("# restart\n# include resume\nexpect " + N0(gold) + "\ntap AchievementsButton");
    EXPECT_EQ(std::pair(Gold(), Gems()), std::pair(gold, gems));
    EXPECT_THAT(Ends(), ElementsAre("veteran", "star_collector", "pathfinder", "mentor"));
}

TEST_P(AchievementsPage, TheDetailsFollowTheSelectionAndTheStoredProgress) {
    // The second tap must not take the selection away again.
    Play("tap AchievementsButton\ntap Goals/Goal\ntap Goals/Goal");
    auto& details = Get<UIAchievement>("AchievementsPage/Details");
    EXPECT_EQ(details.data->dataId, "pathfinder");
    EXPECT_TRUE(Get<UIAchievementList>("Goals").UIEntries().front().ui->Selected());

    StoreProgress("pathfinder", 4);
    // The page reads the store when it opens, hence the way out and back. The details widget is
    // the same object afterwards, so the reference stays good.
    Play("tap Back\ntap AchievementsButton");
    EXPECT_EQ(details.data->progress, 4);
}

INSTANTIATE_TEST_SUITE_P(Local, AchievementsPage, testing::Values("sql", "document"));

}  // namespace
}  // namespace quarn

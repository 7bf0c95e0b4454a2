#include "core/records/records.h"
#include "engine/ui/button.h"
#include "instance/game_instance.h"
#include "screens/achievements/ui_achievement.h"
#include "service/local/local_game_service.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class AchievementsPage : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { Play("# options --backend " + GetParam() + "\n# include new_guest"); }

    void StoreProgress(const std::string& dataId, int progress, bool earned = false) {
        auto& service = dynamic_cast<LocalGameService&>(GameInstance::GameService());
        service.Store().Insert(PlayerAchievement{{}, CurrentPlayerId(), dataId, progress, earned});
    }

    /// The two at the top and the two at the bottom.
    std::vector<std::string> Ends() {
        const auto& entries = Get<UIAchievementList>("Goals").UIEntries();
        std::vector<std::string> ids;
        for (const std::size_t place : {std::size_t{0}, std::size_t{1}, entries.size() - 2, entries.size() - 1})
            ids.push_back(entries.at(place).ui->data->dataId);
        return ids;
    }
};

TEST_P(AchievementsPage, AClaimPaysOnceAndMovesItsEntryDown) {
    StoreProgress("pathfinder", 6, true);
    StoreProgress("star_collector", 29);
    StoreProgress("mentor", 10);
    StoreProgress("veteran", 1200);
    Play("tap AchievementsButton\nuntil 1 1,200/50\nexpect 29/30");
    EXPECT_THAT(Ends(), ElementsAre("mentor", "veteran", "gladiator", "pathfinder"));
    EXPECT_FALSE(Get<UIAchievementList>("Goals").UIEntries()[2].ui->buttonEarn->interactable);

    Play("tap Goals/Claim\nexpect 7,000\nexpect 330");
    EXPECT_THAT(Ends(), ElementsAre("veteran", "star_collector", "pathfinder", "mentor"));

    Play("# restart\n# include resume\nexpect 7,000\ntap AchievementsButton");
    EXPECT_THAT(Ends(), ElementsAre("veteran", "star_collector", "pathfinder", "mentor"));
}

TEST_P(AchievementsPage, TheDetailsFollowTheSelectionAndTheStoredProgress) {
    Play("tap AchievementsButton\ntap Goals/Goal\ntap Goals/Goal");
    auto& details = Get<UIAchievement>("AchievementsPage/Details");
    EXPECT_EQ(details.data->dataId, "pathfinder");
    EXPECT_TRUE(Get<UIAchievementList>("Goals").UIEntries().front().ui->Selected());

    StoreProgress("pathfinder", 4);
    Play("tap Back\ntap AchievementsButton");
    EXPECT_EQ(details.data->progress, 4);
}

INSTANTIATE_TEST_SUITE_P(Local, AchievementsPage, testing::Values("sql", "document"));

}  // namespace
}  // namespace quarn

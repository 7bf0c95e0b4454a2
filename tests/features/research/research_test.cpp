/*
 * Studies races on the research screen and checks the price, the gain and the texts shown. A study
 * spends material according to the race's level and raises one stat by 0.1, and the test cannot
 * choose which. The tests therefore compare the sum over a race's stats, or work out from the
 * message which stat was raised.
 */
#include "features/research/research.h"

#include "engine/ui/text.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

class ResearchScreen : public GameTest {
protected:
    ResearchScreen() { Play("# include new_guest\ntap Research"); }

    // Adds up the stats of one race, so that a gain shows whichever stat received it.
    static float Total(Race race) {
        float total = 0;
        for (int stat = 0; stat < researchStatCount; ++stat)
            total += GameManager::Research(race, ResearchStat(stat));
        return total;
    }
};

TEST_F(ResearchScreen, AStepCostsFiftyALevelAndIsRefusedWithOneLess) {
    struct Case {
        int level, material;
        bool succeeds;
        int left;
    };
    // A step costs 50 times the level: nothing at level 0, and 150 at level 3, which leaves 1050
    // of 1200. At level 50,000,000 the price is 2,500,000,000, more than a 32-bit int can hold,
    // and it must still count as too dear.
    for (auto [level, material, succeeds, left] : {Case{0, 0, true, 0},
                                                   {1, 49, false, 49},
                                                   {1, 50, true, 0},
                                                   {3, 1200, true, 1050},
                                                   {50'000'000, 7, false, 7}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << " with " << material);
        GameManager::SetResearchLv(Race::Human, level);
        GameManager::SetResearchGold(material);
        // Read again for each case, because the successes before it have already raised the sum.
        const float before = Total(Race::Human);

        player->Tap("Study");

        // The flag counts as 1 or 0, so a refused step must leave both the level and the stats as
        // they were.
        EXPECT_EQ(GameManager::ResearchLv(Race::Human), level + succeeds);
        EXPECT_NEAR(Total(Race::Human), before + 0.1f * succeeds, 1e-5);
        EXPECT_EQ(Get<Text>("Human/Material").Value(), std::to_string(left));
        player->Expect(succeeds ? "연구가 완료됐습니다" : "연구재료가 부족합니다");
    }
    Play("tap Back\ntap Research");
    EXPECT_EQ(Get<Text>("Human/Message").Value(), "");
}

TEST_F(ResearchScreen, EachTabRaisesItsOwnRaceAlone) {
    // Level 0 costs nothing, so no material is needed. After the third race has been studied, the
    // first three stand at 0.1 and the others at zero.
    for (int studied = 0; studied < raceCount; ++studied) {
        Play("tap " + NameOf(Race(studied)) + "\ntap Study");
        for (int race = 0; race < raceCount; ++race)
            EXPECT_FLOAT_EQ(Total(Race(race)), race <= studied ? 0.1f : 0) << race << " after " << studied;
    }
}

TEST_F(ResearchScreen, HitPointsComeUpTwiceAsOftenAndEachStatHasItsMessageAndLabel) {
    const std::map<std::string, std::string> rows{
        {"체력", "Hp"},    {"물리공격", "Atk"}, {"물리방어", "Def"}, {"마법공격", "MAtk"}, {"마법방어", "MDef"},
        {"스피드", "Spd"}, {"회피", "Eva"},     {"명중", "Acc"},     {"크리티컬", "Cri"},  {"크리데미지", "CriDamage"}};
    std::map<std::string, int> steps;
    // Enough for the whole run: 330 steps from level 0 cost 50 * (0 + 1 + ... + 329) = 2,714,250.
    GameManager::SetResearchGold(10'000'000);
    for (int step = 0; step < 330; ++step) {
        Get<Research>("Human").LvUpBtn();
        const std::string& message = Get<Text>("Human/Message").Value();
        // The message begins with the stat's label, up to the first space. A label that is not in
        // the table makes at() throw, which fails the test.
        ++steps[rows.at(message.substr(0, message.find(' ')))];
    }

    EXPECT_EQ(steps.size(), rows.size());
    // Nine stats with one share and hit points with two make 11 shares. 330 / 11 is 30, so about
    // 60 are expected, with room for chance.
    EXPECT_NEAR(steps["Hp"], 60, 15);
    for (const auto& [stat, count] : steps) {
        // 37 steps must be stored as 3.7 and shown as "+3.7%". The text is built from whole
        // numbers, so no rounding gets into it.
        EXPECT_NEAR(Prefs().ReadFloat("HumanResearch_" + stat), count * 0.1f, 1e-3) << stat;
        EXPECT_EQ(Get<Text>("Human/" + stat + "/Bonus").Value(),
                  "+" + std::to_string(count / 10) + "." + std::to_string(count % 10) + "%");
    }
}

}  // namespace
}  // namespace quarn

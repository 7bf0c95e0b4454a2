// How the shipped numbers play. The claims leave room for luck; quarn-balance measures them over many more seeds.
#include <fmt/core.h>

#include "balance/campaign.h"
#include "battle/definitions/base_skill.h"
#include "core/definitions/game_database.h"
#include "core/records/player_item.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using testing::IsEmpty;

// Every test gets a freshly started game and a battler on its player. A deriving fixture that
// changes the options must do so in its constructor, because SetUp already starts the game.
class Balance : public GameTest {
protected:
    // Start() has to come first: the battler is built from *player.
    void SetUp() override {
        Start();
        battler.emplace(*player);
    }
    // Any line the recorder holds at the end fails the test, even if each battle went as expected.
    void TearDown() override { EXPECT_THAT(warnings.lines, IsEmpty()); }

    // Fields each of the database's start characters at level 1, as a new player has them.
    void FieldStartingParty() {
        Party party;
        for (const CharacterItem* hero : Database().startCharacters)
            party.push_back({hero, 1});
        battler->Field(party);
    }

    // Rests before every battle, so that tests can fight in long loops without one battle
    // depending on what the last one used up. Without a helper the party fights alone.
    BattleReport Fight(const BaseStage& stage, const FakePlayer* helper = nullptr) {
        battler->Rest(24);
        return battler->Fight(stage, helper);
    }

    BattleReport Duel(const FakePlayer& opponent) {
        battler->Rest(24);
        return battler->Duel(opponent);
    }

    // A member rather than a local of the tests, so that it already exists when SetUp starts the
    // game.
    LogRecorder warnings{LogLevel::Warning};
    // Optional because the player it needs is not there yet when the fixture is constructed.
    std::optional<AutoBattler> battler;
};

TEST_F(Balance, ANewPlayerWinsTheFirstStageInUnderAMinute) {
    FieldStartingParty();
    // Long frames only lengthen a battle.
    battler->frameSeconds = 0.2f;
    // Each of the twelve battles must be won within the minute; a single loss or slow win fails
    // the test.
    for (int run = 0; run < 12; ++run) {
        const BattleReport battle = Fight(*Database().unlockStages.at(0));
        EXPECT_EQ(battle.outcome, BattleReport::Won);
        EXPECT_LT(battle.seconds, 60);
    }
}

TEST_F(Balance, TheStartingPartyLosesInTheLastAreaWhoeverHelps) {
    FieldStartingParty();
    const auto stages = AdventureStages();
    // Takes the last six adventure stages, so there must be at least six. The parentheses matter:
    // braces would make a vector that holds the two iterators.
    const std::vector lastArea(stages.end() - 6, stages.end());
    for (const BaseStage* stage : lastArea)
        EXPECT_EQ(Fight(*stage).outcome, BattleReport::Lost) << stage->name;
    // Each helper is tried only on the first of the six stages.
    for (const FakePlayer& helper : Database().fakePlayers)
        EXPECT_EQ(Fight(*lastArea.front(), &helper).outcome, BattleReport::Lost) << helper.profileName;
}

// The duels, the stages and the solo fights all add to the same UsedSkills(), which is compared
// with the defined skills only at the end. Warnings are caught by TearDown.
TEST_F(Balance, EveryStageAndDuelIsFoughtAndEverySkillUsedWithoutAWarning) {
    std::vector<const CharacterItem*> heroes;
    // Takes each character that can evolve, followed by its evolved form. Characters outside such
    // a pair are left out here.
    for (const CharacterItem* character : Content::Current().All<CharacterItem>())
        if (character->evolveInfo.evolveItem)
            heroes.insert(heroes.end(), {character, character->evolveInfo.evolveItem});
    // Deals out the heroes five at a time and wraps around. `next` lives in the closure, so it
    // carries on between calls: with 12 heroes the parties are 0-4, then 5-9, then 10, 11, 0, 1,
    // 2. An empty list would divide by zero.
    auto fieldNextHeroes = [&, next = 0]() mutable {
        Party party;
        while (party.size() < 5) {
            const CharacterItem* hero = heroes[next++ % heroes.size()];
            party.push_back({hero, hero->itemTier->maxLevel});
        }
        battler->Field(party);
    };

    for (const FakePlayer& opponent : Database().fakePlayers) {
        fieldNextHeroes();
        EXPECT_NE(Duel(opponent).outcome, BattleReport::Endless) << opponent.profileName;
    }
    // A party of the foes' level meets every wave, and lets the foes live long enough to show their skills.
    for (const BaseStage* stage : Database().Stages()) {
        // The party takes the level of the last foe listed, but at most 30: against a foe of level
        // 45 it still fights at 30.
        const int level = std::min(stage->GetCharacters().back()->Level(), 30);
        battler->Field(
            ParseParty(fmt::format("oracle_2 {0}, golem_2 {0}, nymph_2 {0}, fox_2 {0}, reaper_2 {0}", level)));
        const BattleReport::Outcome outcome = Fight(*stage).outcome;
        // The last dungeon is the one place that asks for equipment too.
        EXPECT_TRUE(outcome == BattleReport::Won || (stage->isBoss && outcome == BattleReport::Lost)) << stage->name;
    }

    // Whoever fell too soon to show a skill fights the first stage until it has.
    for (const CharacterItem* character : Content::Current().All<CharacterItem>()) {
        // The character fights alone at level 1, up to ten times for each skill. The skill is
        // looked up before each try, so one that has been seen already costs no battle.
        for (const BaseSkill* skill : character->skills) {
            battler->Field({{character, 1}});
            for (int tries = 0; tries < 10 && !battler->UsedSkills().contains(skill->name); ++tries)
                Fight(*Database().unlockStages.at(0));
        }
    }
    // Goes through all the skills rather than the characters', so a skill that nobody used fails
    // here.
    for (const BaseSkill* skill : Content::Current().All<BaseSkill>())
        EXPECT_TRUE(battler->UsedSkills().contains(skill->name)) << skill->name;
}

// Defence is taken off each blow, so those who heal or block much and hit little come nearest to a stalemate.
TEST_F(Balance, EvenAPartyOfHealersOrOfTanksEndsItsBattles) {
    // The number after each name is the level. Winning and losing are both fine; only a battle
    // without an end fails.
    for (const char* party : {"cherub 1, cherub 1, cherub 1, cleric 1, cleric 1",
                              "cherub_2 20, cherub_2 20, cleric_2 20, cleric_2 20, oracle 20",
                              "bear 10, bear 10, golem 7, golem 7, cleric 10"}) {
        battler->Field(ParseParty(party));
        for (const char* stage : {"dungeon_hero", "desert_2"})
            EXPECT_NE(Fight(*Database().Stages().Find(stage)).outcome, BattleReport::Endless) << party << ": " << stage;
        for (const char* opponent : {"Fake_Marigold", "Fake_Brakka"})
            EXPECT_NE(Duel(*Database().FakePlayers().Find(opponent)).outcome, BattleReport::Endless)
                << party << ": " << opponent;
    }
}

class Campaign : public Balance, public testing::WithParamInterface<const char*> {
protected:
    // Must happen in the constructor, which GoogleTest runs before SetUp starts the game.
    Campaign() { SetOptions(std::string("--backend ") + GetParam()); }
};

TEST_P(Campaign, APlayerWhoBuysNothingBeatsTheLastStageWithinAWeek) {
    const CampaignReport report = PlayCampaign(*battler, 7);
    // An assertion that stops the test, since cleared[3] below needs at least four entries.
    ASSERT_TRUE(report.isFinished) << "cleared " << report.cleared.size();
    EXPECT_EQ(report.endlessBattles, 0);
    EXPECT_GE(report.evenings, 2);
    // Index 3 is the fourth stage cleared, so 4 battles mean one for each stage, with none lost or
    // repeated on the way.
    EXPECT_EQ(report.cleared[3].battles, 4) << "the first stages ask for no farming";
}

// The back-end's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BackEnds, Campaign, testing::Values("sql", "document"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quarn

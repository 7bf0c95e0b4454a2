/*
 * Checks who acts when, how waves follow each other, and how fast time runs. Each combatant has a
 * counter that grows with its speed; the highest one acts and falls back to 0. NextTurns writes
 * the order down as a string of initials, playing the party's turns itself while foes act on their
 * own. Other tests end a wave or a turn on purpose and look at the state after it.
 */
#include "battle/battle_test.h"
#include "battle/definitions/skill.h"

namespace quarn {
namespace {

class TurnLoop : public BattleTest {
protected:
    TurnLoop() {
        AddFighter("hero", R"(hp="100" pAtk="10" spd="100")");
        AddFighter("rat", R"(hp="10")");
    }

    /// The first letters of those who take the next turns. Nobody may fall.
    std::string NextTurns(std::size_t count) {
        std::string turns;
        while (turns.size() < count) {
            CharacterEntity& actor = *Manager().ActiveCharacter();
            turns += actor.Self().name.front();
            if (actor.IsPlayerCharacter())
                actor.DoAction(&Foe(0));
            // The counter goes to 0 and is raised once as the next turn starts, even when that is its own again.
            RunUntil([&] { return glm::distance(actor.Self().Position(), actor.Container()->Position()) > 1; });
            RunUntil([&] { return actor.Self().Position() == actor.Container()->Position(); });
        }
        return turns;
    }
};

TEST_F(TurnLoop, TheHighestCounterActs) {
    AddFighter("a", R"(hp="100" spd="10")");
    AddFighter("b", R"(hp="100" spd="4")");
    Fight("a", {"b"});
    // Counters as a/b: 10/4 a, 10/8 a, 10/12 b, 20/4 a, 10/8 a, 10/12 b.
    EXPECT_EQ(NextTurns(6), "aabaab");
}

TEST_F(TurnLoop, TiesGoToThePartyAndTheLowerSlotAndEveryoneGainsAtLeastOne) {
    AddFighter("a", R"(hp="100" spd="0")");
    AddFighter("b", R"(hp="100" spd="-5")");
    AddFighter("c", R"(hp="100" spd="1")");
    Fight("a, b", {"c"});
    // Speeds of 0 and -5 count as 1, like c's. All start at 1 and a acts; then b and c tie at 2
    // and the party's b goes first; then c leads with 3.
    EXPECT_EQ(NextTurns(6), "abcabc");
}

TEST_F(TurnLoop, ASpeedPastTheCountersRangeCountsAsTheHighest) {
    definitions +=
        R"(<Skill name="haste"><buffs><buff applyTurns="9"><attributes spdRate="1"/></buff></buffs></Skill>)";
    AddFighter("giant", R"(hp="100" spd="2000000000")");
    AddFighter("wall", R"(hp="1000")");
    Fight("hero, giant", {"wall"});
    // The rate doubles 2000000000 to 4000000000, past a 32-bit int. A wrapped counter would turn
    // negative and hand the turn to hero.
    Hero(1).ApplyBuff(Hero(1), 1, engine->content.Find<Skill>("haste"), 0);
    EXPECT_EQ(NextTurns(4), "gggg");
}

TEST_F(TurnLoop, WhoeverDiesOfPoisonAsItsTurnStartsDoesNotAct) {
    definitions += R"(<Skill name="venom"><buffs><buff applyTurns="3" hpHealRate="-0.3"/></buffs></Skill>)";
    AddFighter("brute", R"(hp="60" pAtk="99" spd="90")");
    Fight("hero", {"brute, rat, rat"});

    // Venom takes 100 * 0.3 = 30 at once, leaving the brute 30 of its 60. The next tick, as its
    // turn starts, kills it before its blow of 99 can land.
    Foe(0).ApplyBuff(Hero(0), 1, engine->content.Find<Skill>("venom"), 0);
    // One rat is felled and the other keeps the battle open, so the turn can pass back to hero.
    Act(attack, Foe(1));
    EXPECT_FALSE(Foe(0).IsAlive());
    EXPECT_EQ(Hero(0).Hp(), 100);
    EXPECT_TRUE(Manager().IsAwaitingTarget());
}

TEST_F(TurnLoop, EmptyWavesArePassedOverWhereverTheyCome) {
    // Recording begins before Fight because the first wave is already empty and logs its error
    // there.
    const LogRecorder errors(LogLevel::Error);
    Fight("hero", {"", "rat", "", "rat", ""});

    // Waves are counted from 1, so the first rat is in wave 2 and the next in wave 4.
    EXPECT_EQ(Manager().CurrentWave(), 2);
    Act(attack, Foe(0));
    EXPECT_EQ(Manager().CurrentWave(), 4);
    Act(attack, Foe(0));
    RunUntil([&] { return IsShown("Win"); });
    EXPECT_THAT(errors.lines, testing::Contains("Missing Foes Data").Times(3));
}

TEST_F(TurnLoop, TheFallenAreLeftOutOfTheMarchAndStayFallen) {
    Fight("hero, rat", {"rat", "rat, rat"});
    Hero(1).SetHp(0);
    Hero(0).DoAction(&Foe(0));

    // Between waves the party walks on. The fallen are hidden for the walk and shown again
    // afterwards, still counted as dead.
    RunUntil([] { return Hero(0).forcePlayMoving; });
    EXPECT_FALSE(Hero(1).Self().IsActive());
    RunToChoiceOrEnd();
    EXPECT_TRUE(Hero(1).Self().IsActive());
    EXPECT_EQ(Manager().CountDeadCharacters(), 1);
    EXPECT_EQ(Foe(1).Self().Position(), Vec3(3, 0, 2));
}

TEST_F(TurnLoop, TimeFollowsPauseFastForwardTheBoostAndTheEnding) {
    Prefs().WriteInt("G_IS_SPEED_MULTIPLY", 5);
    Fight("hero", {"rat"});
    // A frame runs before the scale is read, because a change takes effect only with the next
    // frame.
    const auto scale = [&] { return RunFrames(), Time().scale; };

    EXPECT_EQ(scale(), 2);
    GameManager::SetRewardValue(Boost::Speed, 1);
    EXPECT_EQ(scale(), 3);

    Get<UIBase>("Pause").Show();
    // Switching to auto play while paused must not start an action yet.
    Manager().SetIsAutoPlay(true);
    EXPECT_EQ(scale(), 0);
    EXPECT_FALSE(Hero(0).IsDoingAction()) << "the switch waits for the pause to end";
    Get<UIBase>("Pause").Hide();

    RunUntil([] { return Manager().IsEnding(); });
    // Once the battle is ending, time runs at 1 even though fast forward and the boost are still
    // on.
    EXPECT_EQ(scale(), 1);
    Restart();
    EXPECT_EQ(Prefs().ReadInt("G_IS_AUTO_PLAY"), 1);
}

}  // namespace
}  // namespace quarn

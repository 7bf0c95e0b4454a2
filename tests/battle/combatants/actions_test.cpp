/*
 * Checks whom actions reach, how much they take, how long a turn lasts and which choices a
 * combatant accepts. Most tests describe their skills as strings to FightWithSkills, which starts
 * a battle of the hero and two dummies against three more. A skill's number is its index in that
 * list. The tests then act, through Act or step by step, and compare the lost hit points.
 * TakeWounds revives both sides as it reads them, so one battle can serve many cases.
 */
#include <fmt/format.h>

#include <numeric>

#include "battle/battle_test.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/animation_data.h"

namespace quarn {
namespace {

using testing::ElementsAre;

/// The hero is so fast that every turn is its own, and everyone else only stands there.
class Actions : public BattleTest {
protected:
    // The hero is added later, in FightWithSkills, because its definition has to name its skills.
    Actions() { AddFighter("dummy", R"(hp="1000")"); }

    // Each string continues an opening tag: first attributes, then the closing angle bracket, then
    // any child elements.
    void FightWithSkills(const std::vector<std::string>& skills) {
        std::string names;
        for (std::size_t index = 0; index < skills.size(); ++index) {
            definitions += fmt::format(R"(<Skill name="skill{}" {}</Skill>)", index, skills[index]);
            names += fmt::format("{}skill{}", index ? ", " : "", index);
        }
        // An attack power of 10 is the base of the figures in the tests: a plain attack takes 10,
        // and a heal rate of -7 takes 70.
        AddFighter("hero", R"(hp="1000" pAtk="10" spd="100000")", "skills='" + names + "'");
        Fight("hero, dummy, dummy", {"dummy, dummy, dummy"});
    }

    /// What the party and then the foes have lost since the last call.
    static std::vector<int> TakeWounds() {
        // Places 0 to 2 are the party and 3 to 5 the foes, the same numbering as in Anyone.
        auto wounds = Wounds(Manager().playerFormation);
        std::ranges::copy(Wounds(Manager().foeFormation), std::back_inserter(wounds));
        Manager().playerFormation->Revive();
        Manager().foeFormation->Revive();
        return wounds;
    }

    static CharacterEntity& Anyone(int index) { return index < 3 ? Hero(index) : Foe(index - 3); }
};

TEST_F(Actions, TheUsageScopeDecidesWhoIsMarkedAndWhoIsAccepted) {
    FightWithSkills({"usageScope='Self'>", "usageScope='Ally'>", "usageScope='Enemy'>", "usageScope='All'>"});
    // A dead foe shows the difference between the two marks: it can be selectable and still be
    // refused as a target.
    Foe(2).SetHp(0);

    const std::pair<int, std::string> cases[] = {
        {attack, "...ttm"}, {0, "t....."}, {1, "ttt..."}, {2, "...ttm"}, {3, "tttttm"}};
    for (const auto& [action, expected] : cases) {
        ASSERT_TRUE(Hero(0).SetAction(action));
        // Each character adds 1 if it is marked and 2 if it is accepted, and the sum picks the
        // letter: 0 a dot, 1 an m, 3 a t. A 2, accepted without being marked, gives a question
        // mark, which no case expects.
        std::string seen;
        for (int index = 0; index < 6; ++index)
            seen += ".m?t"[Anyone(index).selectable + 2 * Hero(0).CanActOn(&Anyone(index))];
        EXPECT_EQ(seen, expected) << "action " << action << "; t is a target, m only marked";
    }
    // The four skills have the numbers 0 to 3, so these two lie just outside.
    EXPECT_FALSE(Hero(0).SetAction(4));
    EXPECT_FALSE(Hero(0).SetAction(-1));
}

TEST_F(Actions, ASkillIsReadyAgainAfterItsOwnersTurns) {
    FightWithSkills({"usageScope='Self' coolDownTurns='2'>"});
    Act(0, Hero(0));

    // Act has run on to the hero's next turn, which takes one of the two turns off. The skill can
    // still be chosen then, but not carried out.
    EXPECT_EQ(Hero(0).SkillAt(0).RemainsTurns(), 1);
    EXPECT_TRUE(Hero(0).SetAction(0));
    EXPECT_FALSE(Hero(0).DoAction(&Hero(0)));

    Act(attack, Foe(0));
    // The check is inside Act, which fails if the skill is not ready again.
    Act(0, Hero(0));
}

TEST_F(Actions, ABuffReachesThoseOfItsScope) {
    struct Case {
        std::string scope;
        int target;
        /// 1 is reached and 0 is not; of the ? so many are.
        std::string reached;
        int byChance = 0;
    };
    // Random picks leave out the selected target and take nobody twice. Four random allies with
    // ally 1 selected are thus just 0 and 2, while two random allies with a foe selected come from
    // the whole party.
    const Case cases[] = {
        {"Self", 4, "100000"},
        {"SelectedTarget", 4, "000010"},
        {"SelectedAndOneRandomTargets", 4, "000?1?", 1},
        {"SelectedAndOneRandomTargets", 1, "?1?000", 1},
        {"SelectedAndThreeRandomTargets", 4, "000111"},
        {"TwoRandomAllies", 4, "???000", 2},
        {"FourRandomAllies", 1, "101000"},
        {"OneRandomEnemy", 4, "000?0?", 1},
        {"AllAllies", 1, "111000"},
        {"AllEnemies", 4, "000111"},
        {"All", 4, "111111"},
    };
    // The first buff takes 0.1 times the attack power of 10, so a wound of 1 means reached once.
    // The second has a chance of -1 and must never apply; it would cost 50 each.
    std::vector<std::string> skills;
    for (const Case& one : cases)
        skills.push_back(
            "usageScope='All'><buffs><buff applyChance='1' applyTurns='0' pAtkHealRate='-0.1' buffScope='" + one.scope +
            "'/><buff applyChance='-1' pAtkHealRate='-5' buffScope='All'/></buffs>");
    FightWithSkills(skills);

    for (const Case& one : cases) {
        // The loop runs over the array by reference, so the distance from its start is the skill's
        // number.
        Act(static_cast<int>(&one - cases), Anyone(one.target));
        const auto wounds = TakeWounds();
        int byChance = 0;
        for (int index = 0; index < 6; ++index) {
            if (one.reached[index] == '?')
                byChance += wounds[index];
            else
                EXPECT_EQ(wounds[index], one.reached[index] - '0') << one.scope << " on " << index;
        }
        EXPECT_EQ(byChance, one.byChance) << one.scope;
    }
}

TEST_F(Actions, AnAttackStrikesThoseOfItsScope) {
    // Counted in blows: in total, at least on the selected foe, and at most on any one.
    struct Case {
        std::string scope;
        int blows, leastOnTarget, mostOnOne;
    };
    // Unlike buffs, the random blows of a "SelectedAnd" scope may strike the selected foe again.
    // With three random ones each foe is struck once and the selected one a second time, which
    // makes four blows and two on the target. Four random enemies are just three blows, as there
    // are three foes.
    const Case cases[] = {{"SelectedTarget", 1, 1, 1},
                          {"SelectedAndOneRandomTargets", 2, 1, 2},
                          {"SelectedAndThreeRandomTargets", 4, 2, 2},
                          {"TwoRandomEnemies", 2, 0, 1},
                          {"FourRandomEnemies", 3, 1, 1},
                          {"AllEnemies", 3, 1, 1}};
    std::vector<std::string> skills;
    for (const Case& one : cases)
        skills.push_back("usageScope='Enemy'><attacks><attack attackScope='" + one.scope +
                         "'><attackDamage pAtkDamageRate='1' pAtkDamageRateIncreaseEachLevel='1' fixDamage='5.9'/>"
                         "</attack></attacks>");
    FightWithSkills(skills);

    // The rate is 1 plus 1 for the first level, so 10 times 2 plus 5.9 is 25.9, of which the whole
    // part counts.
    constexpr int blow = 25;
    for (const Case& one : cases) {
        Act(static_cast<int>(&one - cases), Foe(1));
        const auto wounds = TakeWounds();
        EXPECT_EQ(wounds[3] + wounds[4] + wounds[5], one.blows * blow) << one.scope;
        EXPECT_GE(wounds[4], one.leastOnTarget * blow) << one.scope;
        EXPECT_LE(std::ranges::max(wounds), one.mostOnOne * blow) << one.scope;
    }
}

TEST_F(Actions, AFixedDamagePastTheRangeOfAWholeNumberStillKills) {
    // Three billion is more than the 2,147,483,647 that a 32-bit int holds. Converting such a
    // float to int without a limit is undefined and could even turn the damage into healing.
    FightWithSkills({"usageScope='Enemy'><attacks><attack><attackDamage fixDamage='3e9'/></attack></attacks>"});
    Act(0, Foe(1));
    EXPECT_FALSE(Foe(1).IsAlive());
}

TEST_F(Actions, AnAttackPicksAmongThoseAliveAtItsWindUp) {
    // The hit falls at the end of the two seconds, which leaves time to change who is alive
    // between wind-up and hit.
    definitions +=
        R"(<AttackAnimationData name="wave" animationDuration="2" hitDurationRate="1" isRangeAttack="true"/>)";
    FightWithSkills(
        {"usageScope='Enemy'><attacks><attack attackScope='AllEnemies' attackAnimation='wave'>"
         "<attackDamage fixDamage='7'/></attack></attacks>"});
    Foe(1).SetHp(0);
    // DoAction is called directly because Act would run on to the next choice and leave no chance
    // to step in.
    Hero(0).SetAction(0);
    Hero(0).DoAction(&Foe(0));
    RunSeconds(1);
    Foe(2).SetHp(0);
    RunToChoiceOrEnd();
    // Foe 1 was dead before the wind-up and was not picked, so it shows just its own 1000. Foe 2
    // died after being picked and is still struck, which gives 1007.
    EXPECT_THAT(Wounds(Manager().foeFormation), ElementsAre(7, 1000, 1007));

    // One who is gone by the hit is passed over.
    Manager().foeFormation->Revive();
    Hero(0).SetAction(0);
    Hero(0).DoAction(&Foe(0));
    RunSeconds(1);
    Foe(1).Self().Destroy();
    RunToChoiceOrEnd();
    // The destroyed foe is no longer among the combatants, so two wounds are left to read.
    EXPECT_THAT(Wounds(Manager().foeFormation), ElementsAre(7, 7));
}

TEST(AttackAnimation, ItsHitRateFollowsTheHitTimeAndNeverPassesTheEnd) {
    struct Case {
        float hitDuration, storedRate, rate;
    };
    // A hit time sets the rate: 0.1 of 0.4 seconds is 0.25, and 0.6 would be 1.5 but is held at 1.
    // With a hit time of 0 the stored rate stays, where 3 is held at 1 too.
    for (const Case one : {Case{0.1f, 0, 0.25f}, {0.6f, 0, 1}, {0, 0.5f, 0.5f}, {0, 3, 1}}) {
        AttackAnimationData animation;
        animation.animationDuration = 0.4f;
        animation.hitDuration = one.hitDuration;
        animation.hitDurationRate = one.storedRate;
        animation.SetHitDurationRate();
        EXPECT_FLOAT_EQ(animation.hitDurationRate, one.rate) << one.hitDuration;
    }
}

TEST_F(Actions, AMeleeAttackerWalksUpToItsTargetAndBackAtAnySpeed) {
    FightWithSkills({});
    for (bool fast : {false, true}) {
        Manager().SetIsSpeedMultiply(fast);
        const float hp = Foe(1).Hp();
        // No action is chosen first: at the start of a turn the plain attack is already set.
        Hero(0).DoAction(&Foe(1));
        // Stops on the frame where the blow lands, when the attacker stands at its target. At the
        // higher speed it must not end up noticeably nearer or farther.
        RunUntil([&] { return Foe(1).Hp() < hp; });
        EXPECT_NEAR(glm::distance(Hero(0).Self().Position(), Foe(1).Self().Position()), 0.93, 0.08);

        RunToChoiceOrEnd();
        // Compared exactly, so the attacker has to be put back on its place and not merely near
        // it; otherwise small errors would add up over the turns.
        EXPECT_EQ(Hero(0).Self().Position(), Vec3(-3, 0, 0));
        EXPECT_NEAR(Hero(0).Self().Forward().x, 1, 1e-5);
    }
}

TEST_F(Actions, AnArcherStaysAndItsTurnLastsUntilTheMissileLands) {
    engine->content.AddFile("arrow", R"(<template><object name="Arrow">
        <Damage missileSpeed="2"/><Body/><TargetingRigidbody/></object></template>)");
    definitions += R"(<AttackAnimationData name="shoot" animationDuration="2" hitDurationRate="0.5"
                                           isRangeAttack="true" damage="arrow"/>)";
    AddFighter("archer", R"(hp="100" pAtk="10" spd="1000")", R"(attackAnimations="shoot")");
    Fight("archer", {"dummy"});

    // A second to draw, three to fly, and the second half of the animation.
    Hero(0).DoAction(&Foe(0));
    // Six units at a speed of 2 take three seconds, so the arrow lands 4 seconds in: nothing is
    // lost at 3.8, and 10 at 4.8. The turn ends at about 5 seconds, between the last two checks.
    RunSeconds(3.8f);
    EXPECT_THAT(Wounds(Manager().foeFormation), ElementsAre(0));
    EXPECT_EQ(Hero(0).Self().Position(), Vec3(-3, 0, 0));
    RunSeconds(1);
    EXPECT_THAT(Wounds(Manager().foeFormation), ElementsAre(10));
    EXPECT_EQ(engine->world.Find("Arrow"), nullptr);
    EXPECT_FALSE(Manager().IsAwaitingTarget());
    RunSeconds(0.5f);
    EXPECT_TRUE(Manager().IsAwaitingTarget());
}

TEST_F(Actions, SwitchingAutomaticPlayOnLeavesARunningActionAlone) {
    // The switch is toggled while the caster is still casting, before anything lands. A choice made by chance then
    // would be an attack on a foe.
    definitions += R"(<SkillCastAnimationData name="chant" animationDuration="1"/>)";
    FightWithSkills(
        {"usageScope='Enemy' coolDownTurns='9' castAnimation='chant'>"
         "<attacks><attack><attackDamage fixDamage='77'/></attack></attacks>",
         "usageScope='Ally' coolDownTurns='9' castAnimation='chant'><buffs>"
         "<buff applyChance='1' applyTurns='0' buffScope='SelectedTarget' pAtkHealRate='-7'/></buffs>"});

    // The first skill takes 77 from the last foe and the second 7 times 10 from an ally, so a
    // changed action or target would show in the wounds.
    for (const auto& [skill, target] : {std::pair{0, &Foe(2)}, {1, &Hero(1)}}) {
        Hero(0).SetAction(skill);
        Hero(0).DoAction(target);
        // Eight frames in all, well within the cast of one second. The last value is off, so that
        // the next turn waits for the player again.
        for (bool isOn : {true, false, true, false}) {
            Manager().SetIsAutoPlay(isOn);
            RunFrames(2);
        }
        RunToChoiceOrEnd();
    }
    EXPECT_THAT(TakeWounds(), ElementsAre(0, 70, 0, 0, 0, 77));
}

TEST_F(Actions, WhileAnActionRunsOnlyAChoiceThatKeepsItIsTaken) {
    // Were the attack taken during a skill for allies, a tap on a foe would turn the skill on that foe.
    definitions += R"(<SkillCastAnimationData name="chant" animationDuration="1"/>)";
    FightWithSkills(
        {"usageScope='Ally' castAnimation='chant'><buffs>"
         "<buff applyChance='1' applyTurns='0' buffScope='SelectedTarget' pAtkHealRate='-7'/></buffs>"});
    ASSERT_TRUE(Hero(0).SetAction(0));
    ASSERT_TRUE(Hero(0).DoAction(&Hero(1)));
    RunFrames(2);
    EXPECT_FALSE(Hero(0).SetAction(attack));
    EXPECT_FALSE(Hero(0).DoAction(&Foe(0)));
    // Choosing the running skill again changes nothing and is therefore accepted.
    EXPECT_TRUE(Hero(0).SetAction(0));
    RunToChoiceOrEnd();
    EXPECT_THAT(TakeWounds(), ElementsAre(0, 70, 0, 0, 0, 0));

    // In the new turn the plain attack is already set. While it runs, the skill is refused but
    // another foe may still be named, so the 10 points are lost by foe 1 and not by foe 0.
    ASSERT_TRUE(Hero(0).DoAction(&Foe(0)));
    EXPECT_FALSE(Hero(0).SetAction(0));
    EXPECT_TRUE(Hero(0).SetAction(attack));
    EXPECT_TRUE(Hero(0).DoAction(&Foe(1)));
    RunToChoiceOrEnd();
    EXPECT_THAT(TakeWounds(), ElementsAre(0, 0, 0, 0, 10, 0));
}

TEST_F(Actions, AutomaticPlayEndsEverySkillEvenWithoutATarget) {
    FightWithSkills(
        {"usageScope='Self' coolDownTurns='999'><buffs>"
         "<buff applyChance='1' applyTurns='0' buffScope='SelectedTarget' pAtkHealRate='-0.3'/></buffs>",
         "usageScope='All' coolDownTurns='999'><buffs>"
         "<buff applyChance='1' buffScope='SelectedAndOneRandomTargets' pAtkHealRate='-50'/></buffs>"
         "<attacks><attack><attackDamage fixDamage='500'/></attack></attacks>"});
    Manager().SetIsAutoPlay(true);
    // Cool-downs of 999 turns keep both skills unready once used, which proves that automatic play
    // has used each of them.
    RunUntil([] { return !Hero(0).SkillAt(0).IsReady() && !Hero(0).SkillAt(1).IsReady(); });
    EXPECT_FALSE(IsShown("Bar"));
    Manager().SetIsAutoPlay(false);
    RunToChoiceOrEnd();

    const auto wounds = TakeWounds();
    // The first skill takes 0.3 times 10 from its caster. The second would take 500 from anyone
    // its buff or attack reached, so a total below 500 shows that it ended without reaching
    // anybody; plain attacks in between may add a little.
    EXPECT_EQ(wounds[0], 3) << "a skill for oneself is aimed at its caster";
    EXPECT_LT(std::accumulate(wounds.begin(), wounds.end(), 0), 500);
    EXPECT_TRUE(IsShown("Bar"));
}

}  // namespace
}  // namespace quarn

/*
 * Checks what a single combatant computes and suffers: its total attributes, the wounds of one
 * attack, and the buffs it holds. The fixture defines one skill, "book", and Give hands out its
 * buffs by index with Hero(0) as the giver, so a battle must have been set up by Fight first.
 * Ticks and clears are then read back from Hp, from the ids that Held lists in order, and from the
 * number of effects alive.
 */
#include "battle/battle_test.h"
#include "battle/combatants/character_buff.h"
#include "battle/combatants/character_skill.h"
#include "battle/definitions/skill.h"
#include "battle/field/game_effect.h"

namespace quarn {
namespace {

using testing::ElementsAre;

class Combatant : public BattleTest {
protected:
    Combatant() {
        engine->content.AddFile("glow",
                                R"(<template><object name="Glow"><GameEffect isLoop="true"/></object></template>)");
        definitions = R"(
          <Skill name="book"><buffs>
            <buff applyTurns="2" pAtkHealRate="0.1"/>
            <buff applyTurns="2" hpHealRate="-0.25" type="Nerf"><buffEffects bodyEffect="glow"/></buff>
            <buff applyTurns="0" hpHealRate="-0.05"/>
            <buff applyTurns="9"><attributes pAtkRate="0.25"/><attributesIncreaseEachLevel pAtkRate="0.25"/></buff>
            <buff applyTurns="9" type="Nerf"/>
            <buff applyTurns="9" type="Nerf" clearBuffs="9"/>
            <buff applyTurns="0" clearNerfs="2"/>
          </buffs></Skill>)";
        AddFighter("dummy", R"(hp="200" spd="1")");
    }

    // The order must match the buffs in "book": the value is the index passed to ApplyBuff and
    // also the end of the id, so poison is 1 and is held as "book_1".
    enum BuffIndex { regen, poison, sting, might, curse, purge, cleanse };

    void Give(CharacterEntity& receiver, int index) {
        receiver.ApplyBuff(Hero(0), 1, engine->content.Find<Skill>("book"), index);
    }

    static std::vector<std::string> Held(const CharacterEntity& character) {
        std::vector<std::string> ids;
        for (const auto& buff : character.Buffs())
            ids.push_back(buff->Id());
        return ids;
    }

    std::size_t EffectCount() {
        // Frames run before the count so that effects started or ended by the last buff change
        // have settled.
        RunFrames(3);
        return engine->world.Root().AllBelow<GameEffect>().size();
    }
};

TEST_F(Combatant, AddsBuffsThenBoostsThenResearchThenRates) {
    modelFields = R"(isCharacter="true" isHuman="true" isOrc="true")";
    AddFighter("hero", R"(hp="100" pAtk="200" mAtk="6" pDef="100" spd="9")");
    modelFields = R"(isHuman="true")";
    AddFighter("bandit", R"(hp="100" pAtk="200" spd="1")");
    Fight("hero", {"bandit"});

    for (Boost boost : {Boost::Atk, Boost::Def, Boost::Hp})
        GameManager::SetAdsXValue(boost, 1);
    GameManager::SetResearch(Race::Human, ResearchStat::Atk, 10);
    GameManager::SetResearch(Race::Human, ResearchStat::CriDamage, 50);
    GameManager::SetResearch(Race::Orc, ResearchStat::Hp, 50);
    Give(Hero(0), might);

    // The expected pAtk fits 200 raised by 15% to 230, by the 10% research to 253, and by might's
    // rate of 0.25 + 0.25 at level 1 to 379.5, which ends as 380. The rate itself is used up and
    // reads 0 in the total.
    const CalculationAttributes total = Hero(0).GetTotalAttributes();
    EXPECT_THAT((std::array{total.hp, total.pAtk, total.mAtk, total.pDef, total.pAtkRate, total.critDamageRate}),
                ElementsAre(100, 380, 6, 115, 0, 0.5f));
    EXPECT_EQ(Foe(0).GetTotalAttributes().pAtk, 220) << "a foe gets the research but no boost";
}

TEST_F(Combatant, ACriticalHitCanBeBlockedAndAMissCostsNothing) {
    AddFighter("hero", R"(hp="100" pAtk="25" spd="9" acc="1" critChance="2" critDamageRate="3")");
    AddFighter("guard", R"(hp="200" blockChance="2" blockDamageRate="2")");
    AddFighter("ghost", R"(hp="200" eva="1000000")");
    Fight("hero", {"dummy, guard, ghost"});

    // A critChance or blockChance of 2 leaves nothing to luck: dummy loses 25 * 3 = 75, and guard,
    // dividing 75 by 2, shows a wound of 37.
    for (int index : {0, 1, 2})
        Hero(0).Attack(&Foe(index), Hit{});
    EXPECT_THAT(Wounds(Manager().foeFormation), ElementsAre(75, 37, 0));
}

TEST_F(Combatant, ABlowPastTheRangeOfAWholeNumberStillKills) {
    AddFighter("giant", R"(hp="100" pAtk="2000000000" spd="9")");
    Fight("giant", {"dummy"});
    // 2000000000 * 3 does not fit a 32-bit int; a wrapped, negative damage would leave the target
    // alive.
    Hero(0).Attack(&Foe(0), Hit{.pAtkRate = 3});
    EXPECT_FALSE(Foe(0).IsAlive());
}

TEST_F(Combatant, ABuffTicksWhenGivenAndAtEachOfItsTurns) {
    AddFighter("hero", R"(hp="400" pAtk="95" spd="9")");
    Fight("hero", {"dummy"});
    Foe(0).SetHp(175);

    std::vector<std::pair<float, std::size_t>> history;
    Give(Foe(0), regen);
    // Regen heals 0.1 of the giver's pAtk, 9.5 counted as 10, once when given and once at each of
    // its two turns: 175 becomes 185, 195, then 200, the maximum. The last pass shows that nothing
    // ticks afterwards.
    for (int turn = 0; turn < 4; ++turn, Foe(0).DecreaseBuffsTurn())
        history.emplace_back(Foe(0).Hp(), Foe(0).Buffs().size());
    EXPECT_EQ(history, (decltype(history){{185, 1}, {195, 1}, {200, 0}, {200, 0}}));

    // The rate applies to the giver's 400 hp, not the receiver's 200: 400 * 0.05 = 20.
    Give(Foe(0), sting);
    EXPECT_EQ(Foe(0).Hp(), 180);
    EXPECT_THAT(Held(Foe(0)), ElementsAre()) << "a buff of no turns is not kept";
}

TEST_F(Combatant, ABuffReplacesItselfAndClearsTheOldestOfAKind) {
    AddFighter("hero", R"(hp="40" spd="9")");
    AddFighter("saint", R"(hp="200" resistanceChance="2")");
    Fight("hero", {"dummy, saint"});

    // The second poison removes the first and joins at the end of the list, and its glow takes the
    // place of the old one.
    for (int index : {poison, might, curse, poison})
        Give(Foe(0), index);
    EXPECT_THAT(Held(Foe(0)), ElementsAre("book_3", "book_4", "book_1"));
    EXPECT_EQ(EffectCount(), 1u);

    // Purge clears might but is itself a nerf that stays. Cleanse then removes two nerfs from the
    // oldest on, curse and poison, so purge survives.
    Give(Foe(0), purge);
    Give(Foe(0), cleanse);
    EXPECT_THAT(Held(Foe(0)), ElementsAre("book_5"));
    EXPECT_EQ(EffectCount(), 0u);

    // The unary plus turns the enumerators into int, since the list needs a single element type.
    // Indexes -1 and 99 name no buff and must be ignored.
    for (int index : {+might, +purge, -1, 99})
        Give(Foe(1), index);
    EXPECT_THAT(Held(Foe(1)), ElementsAre("book_3")) << "a resisted nerf clears nothing";
}

TEST_F(Combatant, TheDeadHoldNoBuffsWhicheverTickKilledThem) {
    AddFighter("hero", R"(hp="400" pAtk="500" spd="9")");
    Fight("hero", {"dummy, dummy"});

    Foe(0).SetHp(100);
    Give(Foe(0), poison);

    // Poison takes 400 * 0.25 = 100, bringing 200 to 100. The expected 0 needs poison to tick
    // before the older regen at the next turn; the other order would leave 100 + 50 - 100 = 50.
    // The last regen must neither heal the dead nor stay on them.
    Give(Foe(1), regen);
    Give(Foe(1), poison);
    Foe(1).DecreaseBuffsTurn();
    Give(Foe(1), regen);

    for (int index : {0, 1}) {
        EXPECT_EQ(Foe(index).Hp(), 0) << index;
        EXPECT_THAT(Held(Foe(index)), ElementsAre()) << index;
    }
    EXPECT_EQ(EffectCount(), 0u);
}

}  // namespace
}  // namespace quarn

/*
 * Pins the arithmetic of BaseGameplayRule without running a battle: damage with its random
 * variation, blocking, and the chance to miss. The fixture defines two elements and a
 * GameDatabase; tests of the variation write their bounds into that database before calling
 * GetDamage, which picks them up from there. Results that depend on chance are checked over many
 * rolls.
 */
#include <climits>

#include "battle/battle_test.h"
#include "battle/definitions/base_gameplay_rule.h"
#include "core/definitions/game_database.h"

namespace quarn {
namespace {

class DamageRule : public BattleTest {
protected:
    DamageRule() {
        Define(R"(<Elemental name="fire"><elementalEffectivenesses>
                    <entry elemental="ice" effectiveness="2"/><entry elemental="fire" effectiveness="0"/>
                  </elementalEffectivenesses></Elemental>
                  <Elemental name="ice"/>
                  <GameDatabase name="game"/>)");
    }

    const Elemental* Element(const char* name) { return engine->content.Find<Elemental>(name); }

    const BaseGameplayRule rule{};
};

TEST_F(DamageRule, TakesDefenceOffEachHalfAndScalesByElement) {
    struct Case {
        CalculationAttributes attacker, defender;
        Hit hit;
        const char *from, *to;
        float damage;
    };
    // In order: (100 - 30) + (50 - 10) = 110; a half whose defence exceeds its attack counts as 0
    // and does not eat into the other; rates scale each half, while hitCount leaves the damage
    // alone. A removal rate of 0.5 halves the defence and 1 cancels it. Effectiveness multiplies
    // before fixDamage is added, 100 * 2 + 7 = 207, and a pair without an entry counts as 1.
    const Case cases[] = {
        {{.pAtk = 100, .mAtk = 50}, {.pDef = 30, .mDef = 10}, {}, "", "", 110},
        {{.pAtk = 100, .mAtk = 50}, {.pDef = 150, .mDef = 10}, {}, "", "", 40},
        {{.pAtk = 100, .mAtk = 50}, {}, {.pAtkRate = 2, .mAtkRate = 0.5f, .hitCount = 9}, "", "", 225},
        {{.pAtk = 100, .pDefRemovePerRate = 0.5f}, {.pDef = 100}, {}, "", "", 50},
        {{.mAtk = 100, .mDefRemovePerRate = 1}, {.mDef = 100}, {}, "", "", 100},
        {{.pAtk = 100}, {}, {.fixDamage = 7}, "fire", "ice", 207},
        {{.pAtk = 100}, {}, {.fixDamage = 7}, "fire", "fire", 7},
        {{.pAtk = 100}, {}, {}, "ice", "fire", 100},
        {{.pAtk = 100}, {}, {}, "fire", "", 100},
    };
    for (const Case& one : cases)
        EXPECT_EQ(rule.GetDamage(Element(one.from), Element(one.to), one.attacker, one.defender, one.hit), one.damage)
            << "case " << &one - cases;
}

TEST_F(DamageRule, VariesBetweenTheDatabasesBoundsRoundingUp) {
    GameDatabase& database = *engine->content.Find<GameDatabase>("game");
    database.minAtkVaryRate = -0.25f;
    database.maxAtkVaryRate = 0.25f;

    std::set<float> seen;
    // The variation spans 10 - 2.5 to 10 + 2.5, and rounding up turns 7.5 into 8 and 12.5 into 13.
    // With even rolls the two end values have a chance of about one in ten each, so 200 rolls
    // practically never miss one.
    for (int roll = 0; roll < 200; ++roll)
        seen.insert(rule.GetDamage(nullptr, nullptr, {.pAtk = 10}, {}, {}));
    EXPECT_THAT(seen, testing::ElementsAre(8, 9, 10, 11, 12, 13));
}

TEST_F(DamageRule, ItsWholeNumbersStopAtTheirLimits) {
    GameDatabase& database = *engine->content.Find<GameDatabase>("game");
    database.minAtkVaryRate = database.maxAtkVaryRate = 1;
    // INT_MAX has no exact float, so this holds 2147483648.
    constexpr float most = INT_MAX;
    EXPECT_EQ(rule.GetDamage(nullptr, nullptr, {.pAtk = 1e10f}, {}, {}), 1e10f + most);
    // The variation adds another 100, but its sum with fixDamage stops at INT_MAX, so only the
    // base 100 comes on top.
    EXPECT_EQ(rule.GetDamage(nullptr, nullptr, {.pAtk = 100}, {}, {.fixDamage = INT_MAX}), 100 + most);
}

TEST_F(DamageRule, ABlockDividesOnlyByAPositiveRate) {
    // A rate of 0 or below leaves the damage whole, which also avoids dividing by zero.
    for (auto [rate, damage] : {std::pair{2.f, 50.f}, {0.f, 100.f}, {-2.f, 100.f}})
        EXPECT_EQ(rule.GetBlockDamage({}, {.blockDamageRate = rate}, 100), damage) << rate;
}

TEST_F(DamageRule, MissesOnlyWhenAccuracyIsBelowEvasion) {
    // The miss share is 1 - acc / eva, here 1 - 25 / 100 = 0.75. An accuracy of 0 is a case of its
    // own that hits every time.
    for (auto [acc, eva, share] :
         {std::tuple{25.f, 100.f, 0.75}, {100.f, 100.f, 0.}, {0.f, 100.f, 0.}, {5.f, 0.f, 0.}}) {
        int misses = 0;
        for (int roll = 0; roll < 1000; ++roll)
            misses += rule.IsHit({.acc = acc}, {.eva = eva});
        // The tolerance shrinks with the share, so where 0 is expected a single miss fails the
        // test.
        EXPECT_NEAR(misses / 1000.0, share, share * 0.07) << acc << " against " << eva;
    }
}

}  // namespace
}  // namespace quarn

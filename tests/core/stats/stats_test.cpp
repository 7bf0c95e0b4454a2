/*
 * Checks the arithmetic behind stats: level curves, blocks of attributes, experience, conversion
 * of reals to int, and weighted picking. Curves are evaluated at a level and gathered into a
 * block, which can be scaled, added or described. Rounding rules differ between these operations,
 * and results beyond the int range stop at its limits.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "core/core_types.h"
#include "core/stats/attributes.h"
#include "core/stats/level.h"
#include "core/stats/saturating.h"
#include "core/stats/weighted_randomizer.h"
#include "engine/content/values.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using Stats = EngineTest;

TEST_F(Stats, GrowAlongTheirCurve) {
    struct Case {
        const char* curve;
        int level, maxLevel, expected;
    };
    // A curve holds the value at level 1, the value at the top level and an optional power. Level
    // 6 of 11 is halfway, so power 2 gives a share of 0.25, and 0 to 100 yields 25. Levels below 1
    // count as 1, levels past the top extrapolate, and a top level of 1, which leaves no span to
    // divide by, yields the upper value.
    for (auto [curve, level, maxLevel, expected] : {
             Case{"100 1000", -3, 10, 100},
             {"100 1000", 5, 10, 500},
             {"100 1000", 10, 10, 1000},
             {"0 5", 2, 3, 2},  // Halves go to the even neighbour.
             {"0 7", 2, 3, 4},
             {"0 100 2", 6, 11, 25},
             {"10 20 0", 2, 50, 20},
             {"0 10", 21, 11, 20},
             {"3 9", 2, 1, 9},
             {"42", 7, 10, 42},
             {"0 2000000000", 100, 3, INT_MAX},
         }) {
        Int32Attribute attribute;
        ParseValue(curve, attribute);
        EXPECT_EQ(attribute.Calculate(level, maxLevel), expected) << curve << " at " << level;
    }
    EXPECT_FLOAT_EQ((SingleAttribute{0, 0.5f, 1}.Calculate(2, 3)), 0.25f);

    for (const char* wrong : {"1 2 3 4", "1 x", "1.5 2", "1 2 -1"}) {
        Int32Attribute attribute;
        EXPECT_THROW(ParseValue(wrong, attribute), ValueError) << wrong;
    }
}

TEST_F(Stats, ScaleWithTheirOwnRounding) {
    // Halves in a block go upwards: 4.5 becomes 5 and -4.5 becomes -4.
    const auto block = CalculationAttributes{.hp = 3, .pAtk = -3, .hpRate = 0.5f, .critChance = 0.25f} * 1.5f;
    EXPECT_EQ(block, (CalculationAttributes{.hp = 5, .pAtk = -4, .hpRate = 0.75f, .critChance = 0.375f}));
    EXPECT_EQ(block + block - block, block);

    const Attributes curves{.hp = {5, 105, 1}, .mDefRemovePerRate = {0, 1, 1}};
    // Scaling a curve rounds differently from scaling a block: half of 5 is 2.5 and ends as 2, not
    // 3.
    EXPECT_EQ((curves * 0.5f).CreateCalculationAttributes(1, 11).hp, 2);
    // The new curve tops out at level 6 with what the old one gave at level 6 of 11: 5 + 100 * 5 /
    // 10 = 55.
    EXPECT_EQ(curves.CreateOverrideMaxLevelAttributes(11, 6).CreateCalculationAttributes(6, 6),
              (CalculationAttributes{.hp = 55, .mDefRemovePerRate = 0.5f}));
}

TEST_F(Stats, DescribeWhatIsNotZero) {
    RegisterCoreTypes();
    LoadScene("<object><LanguageManager/></object>");
    // A line is left out only when both base and bonus are zero, so speed still appears as 0+4.
    EXPECT_EQ((CalculationAttributes{.hp = 1200, .critChance = 0.05f}.GetDescription({.spd = 4})),
              "Hp: 1,200\nSpeed: 0+4\nCritical Chance: 5%\n");
    EXPECT_EQ(CalculationAttributes{}.GetDescription({}), "");
}

TEST_F(Stats, ExperienceStopsAtTheLimit) {
    // The flat curve is worth INT_MAX / 2 at any level, so a running total soon passes the int
    // range and has to stop there instead of wrapping to a negative number.
    EXPECT_EQ(ExpForLevel({INT_MAX / 2, INT_MAX / 2, 1}, 9, 10), INT_MAX);
}

TEST(WholeNumbers, ComeFromRealsWithinTheLimits) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int rounded, truncated;
    };
    // Casting an out-of-range or NaN double to int is undefined in C++, so the limits and the zero
    // have to be chosen before the cast.
    for (const Case one : {Case{7.9, 8, 7},
                           {-7.9, -8, -7},
                           {2.5, 2, 2},
                           {3e9, INT_MAX, INT_MAX},
                           {-3e9, INT_MIN, INT_MIN},
                           {infinity, INT_MAX, INT_MAX},
                           {-infinity, INT_MIN, INT_MIN},
                           {std::nan(""), 0, 0}}) {
        EXPECT_EQ(RoundToInt(one.value), one.rounded) << one.value;
        EXPECT_EQ(TruncateToInt(one.value), one.truncated) << one.value;
    }
}

TEST_F(Stats, PicksInProportionToWeight) {
    using Picker = WeightedRandomizer<int>;
    // The positive weights stand at about 1 to 3, so entry 1 should get a quarter of 4000 picks.
    // Their sum does not fit an int, and the zero and negative weights must get no picks.
    const auto picker = Picker::From({{0, 0}, {1, INT_MAX / 3}, {2, -5}, {3, INT_MAX}, {4, 0}});
    std::array<int, 5> picks{};
    for (int i = 0; i < 4000; ++i)
        ++picks.at(picker.TakeOne());
    EXPECT_NEAR(picks[1], 1000, 100);
    EXPECT_EQ(picks[1] + picks[3], 4000);

    // With no weight at all, the last entry is the answer; an empty list has none to give and
    // throws.
    EXPECT_EQ(Picker::From({{7, 0}, {8, 0}, {9, 0}}).TakeOne(), 9);
    EXPECT_THROW(Picker::From({}).TakeOne(), std::invalid_argument);
}

TEST_F(Stats, EachKindOfEntryPicksFromASourceOfItsOwn) {
    // With the same seed, the boxes give the same however many battle actions were picked before them.
    const auto boxesAfter = [this](int actions) {
        // The restart puts the sources back to their start; otherwise later calls would carry on
        // the letters where the previous call stopped.
        Restart();
        for (int i = 0; i < actions; ++i)
            WeightedRandomizer<int>::From({{0, 1}, {1, 1}}).TakeOne();
        std::string boxes;
        for (int i = 0; i < 30; ++i)
            boxes += WeightedRandomizer<char>::From({{'a', 1}, {'b', 1}, {'c', 1}}).TakeOne();
        return boxes;
    };
    const std::string afterOne = boxesAfter(1);
    EXPECT_EQ(boxesAfter(25), afterOne);
    EXPECT_EQ(boxesAfter(2), afterOne);
}

}  // namespace
}  // namespace quarn

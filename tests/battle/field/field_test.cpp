/*
 * Runs the scenery, effects and movers of the battlefield in small scenes, without any fighters.
 * Each test loads its scene as markup, lets frames or seconds pass, and then reads positions or
 * counts living objects. LayTiles builds the row of tiles and Row reads back where they lie, in
 * the order the manager keeps them.
 */
#include "battle/battle_test.h"
#include "battle/field/environment_manager.h"
#include "battle/field/environment_object.h"
#include "battle/field/game_effect.h"
#include "battle/field/targeting_rigidbody.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Field : public BattleTest {
protected:
    /// Tiles that start at their pivot, over the stretch from 0 to `length`.
    void LayTiles(int width, int length) {
        // Taking a double lets whole and halved lengths share one number format in the markup.
        const auto text = [](double number) { return std::to_string(number); };
        // The box is centred at half the width, so a tile at x covers x to x + width. The template
        // is inactive and serves only to be copied.
        LoadScene("<object name='Tile' active='false'><EnvironmentObject/><BoxVolume center='" + text(width / 2.0) +
                  " 0 0' size='" + text(width) + " 1 1'/></object><object name='Row'><EnvironmentManager " +
                  "spawnOnAwake='true' spawningObjects='Tile' recycleBounds='" + text(length / 2.0) + " -1 0 " +
                  text(length) + " 2 2'/></object>");
    }

    std::vector<float> Row() {
        std::vector<float> places;
        for (const auto& tile : Get<EnvironmentManager>("Row").Objects())
            places.push_back(tile->Self().Position().x);
        return places;
    }
};

TEST_F(Field, TilesAreLaidUntilOneLiesOutsideOrCoversAll) {
    LayTiles(10, 25);
    // The tile at 30 is the first to lie outside 0 to 25, and it still belongs to the row.
    EXPECT_THAT(Row(), ElementsAre(0, 10, 20, 30));
    LayTiles(10, 20);
    // The tile at 20 only touches the edge of the bounds, which counts as inside, so one more is
    // laid.
    EXPECT_THAT(Row(), ElementsAre(0, 10, 20, 30));
    LayTiles(40, 25);
    EXPECT_THAT(Row(), ElementsAre(0));

    // Laying the row again must replace the old tile; a frame passes before the children are
    // counted.
    Get<EnvironmentManager>("Row").SpawnObjects();
    RunFrames();
    EXPECT_EQ(Find("Row").Children().size(), 1u);
}

TEST_F(Field, ATileThatHasRolledOutGoesToTheEndOfTheRow) {
    LayTiles(10, 25);
    RunSeconds(3);
    // The places fit a shift of 15: the tiles would stand at -15, -5, 5 and 15, and the first,
    // ending at -5 and thus out of bounds, moves behind the last to 25.
    EXPECT_THAT(Row(), Pointwise(FloatNear(0.01), {-5, 5, 15, 25}));

    Get<EnvironmentManager>("Row").isPause = true;
    RunSeconds(1);
    EXPECT_NEAR(Row().front(), -5, 0.01);
}

TEST_F(Field, AnEffectGoesAfterItsLifetimeCountedFromItsStartOrItsEnd) {
    LoadScene(R"(<object name="Spark"><GameEffect lifeTime="1"/></object>
                 <object name="Aura"><GameEffect lifeTime="1" isLoop="true"/></object>)");
    const auto living = [&](float seconds) {
        RunSeconds(seconds);
        return engine->world.Root().AllBelow<GameEffect>().size();
    };

    // Spark is gone one second after its start. Aura loops, so its second begins only at
    // DestroyEffect: it is still there after 0.9 and gone after 1.1.
    EXPECT_EQ(living(0.9f), 2u);
    EXPECT_EQ(living(5), 1u);
    Get<GameEffect>("Aura").DestroyEffect();
    EXPECT_EQ(living(0.9f), 1u);
    EXPECT_EQ(living(0.2f), 0u);
}

TEST_F(Field, AMoverStopsJustPastItsPointHoweverLongAFrameIs) {
    LoadScene(R"(<object name="Dart"><Body/><TargetingRigidbody/></object>)");
    auto& mover = Get<TargetingRigidbody>("Dart");
    // The mover already stands at its target, so no movement may begin.
    mover.StartMove(Vec3(0), 6);
    EXPECT_FALSE(mover.IsMoving());

    for (float scale : {1.f, 3.f}) {
        Time().scale = scale;
        Find("Dart").SetPosition(Vec3(0));
        mover.StartMove({-4, 0, 0}, 6);
        RunSeconds(2);
        EXPECT_FALSE(mover.IsMoving());
        // The overshoot is 0.1 at both scales, although at scale 3 a frame covers three times the
        // distance.
        EXPECT_NEAR(Find("Dart").Position().x, -4.1, 0.01) << scale;
        EXPECT_NEAR(Find("Dart").Forward().x, -1, 1e-5);
    }
}

}  // namespace
}  // namespace quarn

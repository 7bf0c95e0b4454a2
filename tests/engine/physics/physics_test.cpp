/*
 * Runs the physics of small scenes and checks how far a body travels, which volumes a trigger
 * reports and which volume a ray meets first. Bodies move by running whole frames, so that the
 * time scale counts, while the trigger test calls Step itself to know the exact number of steps.
 * Rays are cast straight after loading, without a step in between.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace quarn {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, BodiesMoveInGameTimeWhileTheyAreActive) {
    LoadScene(R"(<object name="Ball"><Body velocity="3 0 0"/></object>)");
    Object& ball = Find("Ball");

    for (auto [scale, active, way] :
         {std::tuple{1.f, true, 3.f}, {2.f, true, 6.f}, {0.f, true, 0.f}, {1.f, false, 0.f}}) {
        Time().scale = scale;
        ball.SetActive(active);
        // The rounds share one ball, so each starts again from the origin. At 3 units a second, a
        // scale of 2 gives 6 and a scale of 0 gives nothing.
        ball.SetPosition(Vec3(0));
        RunSeconds(1);
        EXPECT_NEAR(ball.Position().x, way, 0.06) << "scale " << scale << ", active " << active;
    }
}

TEST_F(PhysicsTest, ATriggerReportsWhatItTouchesAtEveryStep) {
    LoadScene(R"(<object name="Walker"><CapsuleVolume reportsContact="true" radius="0.5" height="2"/></object>
                 <object name="Giant" position="4 0 0" scale="2"><CapsuleVolume radius="0.5" height="2"/></object>
                 <object name="Crate" position="0 0 4"><BoxVolume size="2"/></object>)");
    std::string touched;
    // Adds a name for every report, so two steps in contact give "GiantGiant". A report on first
    // contact alone would give the name once.
    Get<Volume>("Walker").touching.Add(&Find("Walker"), [&](Volume& other) { touched += other.Self().name; });
    // The giant does not set reportsContact, so its event must stay silent even while the walker
    // touches it.
    Get<Volume>("Giant").touching.Add(&Find("Giant"), [](Volume&) { ADD_FAILURE() << "no trigger"; });

    // Scale 2 gives the giant a radius of 1 and a height of 4. Sideways, contact begins at 0.5 + 1
    // = 1.5 from its centre, so at x = 2.5, and upwards at 1 + 2 = 3. The last case passes the
    // crate's corner: 0.4 away along both x and z is about 0.57, more than the radius of 0.5.
    const std::pair<Vec3, std::string> cases[] = {
        {{2.4f, 0, 0}, ""}, {{2.6f, 0, 0}, "GiantGiant"}, {{4, 3.1f, 0}, ""},    {{4, 2.9f, 0}, "GiantGiant"},
        {{0, 0, 2.4f}, ""}, {{0, 0, 2.6f}, "CrateCrate"}, {{1.4f, 0, 2.6f}, ""},
    };
    for (const auto& [position, expected] : cases) {
        touched.clear();
        Find("Walker").SetPosition(position);
        Physics::Current().Step(FrameTime::physicsStep);
        Physics::Current().Step(FrameTime::physicsStep);
        EXPECT_EQ(touched, expected) << position.x << " " << position.y << " " << position.z;
    }
}

TEST_F(PhysicsTest, ARayFindsTheNearestVolumeThatItsFilterAllows) {
    LoadScene(R"(<object name="Wall" position="0 0 10" layer="3"><BoxVolume size="8 8 2"/></object>
                 <object name="Ghost" position="0 0 5"><CapsuleVolume reportsContact="true" radius="1" height="4"/></object>
                 <object name="Hidden" position="0 0 2" active="false"><BoxVolume/></object>)");
    struct Case {
        Ray ray;
        RayFilter filter;
        std::string name;
        float distance;
    };
    // Distances are in world units even if the direction is not of length one, as in the first
    // case. At height 1.6 the ray meets the ghost's round cap, 0.6 above the cap's centre, so at 5
    // - 0.8 = 4.2. A ray that starts inside a volume passes out of it without a hit, and the
    // inactive box at 2 never counts.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 7}}, {}, "Ghost", 4},
        {{{0, 1.6f, 0}, {0, 0, 1}}, {}, "Ghost", 4.2f},
        {{{0, 9, 5}, {0, -1, 0}}, {}, "Ghost", 7},
        {{{0.9f, 1.9f, 0}, {0, 0, 1}}, {}, "Wall", 9},
        {{{0, 0, 5}, {0, 0, 1}}, {}, "Wall", 4},
        {{{0, 0, 0}, {0, 0, 1}}, {.includesTriggers = false}, "Wall", 9},
        {{{0, 0, 0}, {0, 0, 1}}, {.layers = 1 << 3}, "Wall", 9},
        {{{0, 0, 0}, {0, 0, 1}}, {.maxDistance = 3.9f}, "", 0},
        {{{0, 0, 0}, {0, 0, -1}}, {}, "", 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(&one - cases);
        const auto hit = Physics::Current().Cast(one.ray, one.filter);
        EXPECT_EQ(hit ? hit->volume->Self().name : "", one.name);
        EXPECT_NEAR(hit ? hit->distance : 0, one.distance, 1e-4);
    }
}

}  // namespace
}  // namespace quarn

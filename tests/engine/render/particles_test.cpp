/*
 * Runs one emitter for set times and samples which particles are alive and where they are. Emit
 * loads the scene, RunSeconds or RunFrames moves it on, and Living takes a new sample at each
 * call.
 */
#include "engine/render/particles.h"

#include "support/engine_test.h"

namespace quarn {
namespace {

class ParticlesTest : public EngineTest {
protected:
    Particles& Emit(const std::string& fields) {
        LoadScene(R"(<object name="Emitter"><Particles )" + fields + "/></object>");
        return Get<Particles>("Emitter");
    }

    // A share below 1 thins out the sample: half of 20 living particles gives 10.
    std::vector<Particle> Living(float share = 1) {
        std::vector<Particle> living;
        Get<Particles>("Emitter").Sample(share, living);
        return living;
    }
};

TEST_F(ParticlesTest, ABurstComesOnceAfterItsDelayFliesAndDies) {
    const Particles& emitter =
        Emit(R"(burst="20" delay=".5" duration=".1" life="1" direction="1 0 0" speed="2" gravity="8")");
    RunSeconds(0.4f);
    EXPECT_TRUE(Living().empty());
    RunSeconds(0.6f);
    ASSERT_EQ(Living().size(), 20u);
    EXPECT_EQ(Living(0.5f).size(), 10u);
    // After 1 second, 0.5 of it delay, the burst is 0.5 seconds old. It has flown 2 * 0.5 = 1
    // along x and fallen 8 * 0.25 / 2 = 1.
    EXPECT_LT(glm::distance(Living()[7].position, Vec3(1, -1, 0)), 0.01f);
    RunSeconds(0.7f);
    EXPECT_TRUE(Living().empty());
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticlesTest, ALoopThatIsSwitchedOffEndsItsRoundAndRunsOut) {
    Particles& emitter = Emit(R"(loop="true" startsFull="true" rate="20" duration="1" life=".5")");
    // No time has passed yet, but the emitter starts full: 20 a second with a life of 0.5 seconds
    // gives 10.
    EXPECT_NEAR(Living().size(), 10, 1);
    RunSeconds(2.7f);
    // The running round is played to its end, so the count is still 10 after 0.7 seconds. Another
    // 0.7 seconds outlast the last particle's life.
    emitter.SetLoop(false);
    RunSeconds(0.7f);
    EXPECT_NEAR(Living().size(), 10, 1);
    RunSeconds(0.7f);
    EXPECT_TRUE(Living().empty());
}

TEST_F(ParticlesTest, ATrailStaysWhereTheEmitterWas) {
    Emit(R"(loop="true" rate="10" life="1" trail="true")");
    for (int frame = 1; frame <= 120; ++frame) {
        Find("Emitter").SetPosition({frame / 6.0f, 0, 0});
        RunFrames();
    }
    // The emitter ends at x = 20. Particles stay where they were born, so the oldest, listed
    // first, is about 10 units behind and the newest close by.
    EXPECT_NEAR(Living().front().position.x, 10.5f, 0.6f);
    EXPECT_NEAR(Living().back().position.x, 19.5f, 0.6f);
}

}  // namespace
}  // namespace quarn

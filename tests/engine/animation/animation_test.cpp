/*
 * Checks animation from the text of a curve up to a chart of states. Clips move parts of a rig
 * relative to their rest pose; a ClipPlayer plays one clip, while an Animator picks a state from
 * its parameters and triggers and plays that state's clip and overlay. The shared fixture defines
 * the clips and the chart before a test loads a rig that names them. Expected poses therefore
 * combine the rest values in the rig with the numbers in the clips.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/mixer.h"
#include "engine/content/values.h"
#include "engine/ui/opacity.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

TEST(Curve, EasesBetweenItsKeysAndHoldsOutsideThem) {
    Curve curve;
    ParseValue("1: 10; 2 linear: 20; 3 in: 30; 4 out: 40; 5 step: 50; 6: 60; 7 back: 70", curve);
    // The ease named on a key shapes the stretch that leads to it. Halfway, "in" has covered 0.25
    // of the way and "out" 0.875. "step" keeps the old value until its key, and a key with no ease
    // is smooth at both ends: a quarter of the way from 50 to 60 gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625, so 51.5625.
    for (auto [time, value] : {std::pair{0.f, 10.f},
                               {1.25f, 12.5f},
                               {2.5f, 22.5f},
                               {3.5f, 38.75f},
                               {4.9f, 40.f},
                               {5.f, 50.f},
                               {5.25f, 51.5625f},
                               {9.f, 70.f}})
        EXPECT_FLOAT_EQ(curve.At(time).y, value) << time;
    // "back" overshoots: shortly before the last key the value is already beyond 70.
    EXPECT_GT(curve.At(6.6f).x, 70);
}

TEST(AnimationText, RefusesMalformedKeysAndConditions) {
    Curve curve;
    // Refused are a repeated time, an unknown ease, a missing time, two numbers where one or three
    // belong, two eases, and a key without a value.
    for (auto text : {"1: 0; 1: 2", "0 wobble: 1", ": 1", "0: 1 2", "0 in out: 1", "0: 1; 2"})
        EXPECT_THROW(ParseValue(text, curve), ValueError) << text;
    ChartCondition condition;
    // Conditions know just a name, a leading "!", and "=" or ">" followed by a number.
    for (auto text : {"Speed>=1", "Speed>", "A!=1", "A=x", "A B", "!", "A!"})
        EXPECT_THROW(ParseValue(text, condition), ValueError) << text;
}

class Animation : public EngineTest {
protected:
    void SetUp() override {
        // States are tried from the top, so their order is their priority. "Missing" names a part
        // the rig does not have, which the player has to tolerate.
        Define(R"(
          <Clip name="rise"><tracks>
            <track target="Arm" position="0: 0; 1 linear: 0 10 0"/><track target="Missing" scale="2"/>
          </tracks></Clip>
          <Clip name="rising" like="rise" loop="true"/>
          <Clip name="twist" length="0.5"><tracks>
            <track target="Arm" rotation="0 90 0" scale="2" opacity="0.5"/>
          </tracks></Clip>
          <Clip name="sway" loop="true"><tracks>
            <track target="Arm" position="7 0 0"/><track target="Tail" position="0 0 3"/>
          </tracks></Clip>
          <StateChart name="fighter"><states>
            <state name="Dead" when="IsDead"/>
            <state name="_Action" when="DoAction" overlay="sway" fade="0"/>
            <state name="Third" when="ActionState=3, !Flying"/>
            <state name="Hurt" trigger="Hurt" clip="twist"/>
            <state name="Run" when="Speed>0.1" clip="sway" fade="0.5"/>
            <state name="Idle" fade="0"/>
          </states></StateChart>)");
    }

    void LoadRig(const std::string& component) {
        LoadScene("<object name='Rig'>" + component + R"(
            <object name="Body"><object name="Arm" position="1 2 3" rotation="90 0 0" scale="3"/></object>
            <object name="Tail"/></object>)");
    }

    Animator& LoadFighter() {
        LoadRig("<Animator chart='fighter'/>");
        return Get<Animator>("Rig");
    }

    // Positions in a clip are offsets, so the rest position is taken off to compare with the
    // clip's own numbers.
    Vec3 ArmMove() { return Find("Arm").LocalPosition() - Vec3(1, 2, 3); }
};

TEST_F(Animation, AKeyAfterTheEndIsAContentError) {
    // The clip inherits a key at 1 second, which lies beyond its own length of 0.5.
    EXPECT_THROW(Define("<Clip name='short' like='rise' length='0.5'/>"), ContentError);
}

TEST_F(Animation, AClipChangesTheRestPoseAndGivesItBack) {
    LoadRig("<ClipPlayer clip='twist'/>");
    Object& arm = Find("Arm");
    // No frame has run yet, so the first pose is applied on loading. The clip's scale multiplies
    // the rest scale: 2 * 3 = 6.
    EXPECT_EQ(arm.LocalScale(), Vec3(6));
    // The order of the rotations matters: the rest turn about x takes y to z, then the clip's turn
    // about y takes z to x. The other way round, x would be 0.
    EXPECT_NEAR((arm.LocalRotation() * Vec3(0, 1, 0)).x, 1, 1e-5);
    // The rig gives Arm no Opacity, so the track has to add one.
    EXPECT_EQ(arm.Get<Opacity>()->alpha, 0.5f);

    arm.SetLocalPosition({9, 9, 9});
    RunFrames(2);
    Find("Rig").SetActive(false);
    // Disabling gives back only what the clip has tracks for, so a position set by other code in
    // the meantime is kept.
    EXPECT_EQ(arm.LocalPosition(), Vec3(9)) << "the clip has no position track";
    EXPECT_EQ(arm.LocalScale(), Vec3(3));
    EXPECT_EQ(arm.Get<Opacity>()->alpha, 1);
}

TEST_F(Animation, APlayerWaitsPlaysOnceAndStartsAgainWhenEnabled) {
    LoadRig("<ClipPlayer clip='rise' delay='0.5'/>");
    RunSeconds(1);
    // Half of the second is spent on the delay, leaving 0.5 seconds of a rise of 10 per second.
    // After the end the last pose is held.
    EXPECT_NEAR(ArmMove().y, 5, 0.2);
    RunSeconds(1);
    EXPECT_EQ(ArmMove().y, 10);
    EXPECT_FALSE(Get<ClipPlayer>("Rig").IsPlaying());

    Find("Rig").SetActive(false);
    Find("Rig").SetActive(true);
    EXPECT_EQ(ArmMove().y, 0);
    // The player must carry on when its target disappears while it is playing.
    Find("Arm").Destroy();
    RunSeconds(1);
    EXPECT_TRUE(Get<ClipPlayer>("Rig").IsPlaying());
}

TEST_F(Animation, ASoundPlaysEachTimeItsMomentIsPassed) {
    Define(R"(<Clip name="knock"><tracks><track soundAt="0, 0.5"/></tracks></Clip>
              <Clip name="knocking" like="knock" loop="true"/>
              <StateChart name="door"><states><state name="Idle" clip="knocking"/></states></StateChart>)");
    int heard = 0;
    const Tracked listener;
    Mixer::Current().played.Add(&listener, [&](const Sound&, float) { ++heard; });

    // In 2.25 seconds the looping clip sounds at 0, 0.5, 1, 1.5 and 2, so the end of one round and
    // the start of the next never sound twice at one moment. With a delay of 2, only the sound at
    // 0 is reached.
    for (auto [player, times] : {std::pair{"<ClipPlayer clip='knock'/>", 2},
                                 {"<ClipPlayer clip='knock' delay='2'/>", 1},
                                 {"<ClipPlayer clip='knocking'/>", 5},
                                 {"<Animator chart='door'/>", 5}}) {
        // The count is cleared before the rig loads, so a sound at moment 0 is counted however
        // early it plays.
        heard = 0;
        LoadRig(std::string("<SoundSource sound='sounds/tap.wav'/>") + player);
        RunSeconds(2.25f);
        EXPECT_EQ(heard, times) << player;
    }
}

TEST_F(Animation, LoopsInGameTimeOrRealTime) {
    // At double speed, 1.25 real seconds are 2.5 in the game. The clip loops each second, so it
    // stands at 0.5 for a height of 5, or at 0.25 in real time for 2.5.
    for (auto [realTime, height] : {std::pair{"false", 5.f}, {"true", 2.5f}}) {
        LoadRig(std::string("<ClipPlayer clip='rising' realTime='") + realTime + "'/>");
        Time().scale = 2;
        RunSeconds(1.25f);
        EXPECT_NEAR(ArmMove().y, height, 0.4) << realTime;
    }
}

TEST_F(Animation, TheFirstStateWhoseConditionsHoldPlays) {
    Animator& animator = LoadFighter();
    // Parameters are kept from one row to the next. Speed must exceed 0.1, so exactly 0.1 stays
    // Idle; Flying blocks Third and lets Run through; Dead stands above _Action and wins when both
    // hold.
    for (auto [parameter, value, state] : {std::tuple{"Speed", 0.1f, "Idle"},
                                           {"Speed", 4, "Run"},
                                           {"ActionState", 2, "Run"},
                                           {"ActionState", 3, "Third"},
                                           {"Flying", 1, "Run"},
                                           {"IsDead", 1, "Dead"},
                                           {"DoAction", 1, "Dead"}}) {
        animator.SetNumber(parameter, value);
        RunFrames();
        EXPECT_EQ(animator.StateName(), state) << parameter << " " << value;
    }
}

TEST_F(Animation, ATriggeredStateLastsItsClipAndIsNotKeptForLater) {
    Animator& animator = LoadFighter();
    // The second hit comes at 0.4 seconds and starts the 0.5 second clip again; without that, Hurt
    // would be over by 0.8.
    for (int hit = 0; hit < 2; ++hit) {
        animator.FireTrigger("Hurt");
        RunSeconds(0.4f);
        EXPECT_EQ(animator.StateName(), "Hurt");
    }
    RunSeconds(0.2f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(Find("Arm").LocalScale(), Vec3(3));

    animator.SetFlag("IsDead", true);
    // Dead outranks Hurt, so the trigger cannot be used now and is dropped, not saved for when
    // Dead ends.
    animator.FireTrigger("Hurt");
    RunFrames();
    animator.SetFlag("IsDead", false);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Animation, FadesFromThePoseBefore) {
    LoadFighter().SetNumber("Speed", 1);
    RunFrames(16);
    // Halfway through the 0.5 second fade, the arm has made half of its move of 7.
    EXPECT_NEAR(ArmMove().x, 3.5, 0.01);
    RunSeconds(1);
    EXPECT_EQ(ArmMove().x, 7);
}

TEST_F(Animation, AReplacedClipIsOneAnimatorsOwnAndRestartsForEachAction) {
    Animator& animator = LoadFighter();
    // The twin is copied before the replacement and uses the same chart, so a change made to the
    // chart itself would show up in it.
    Object& twin = engine->world.Copy(Find("Rig"), nullptr);
    animator.ReplaceClip("_Action", engine->content.Find<Clip>("rise"));
    animator.SetFlag("DoAction", true);
    twin.Get<Animator>()->SetFlag("DoAction", true);
    RunSeconds(2);
    // Both clips move Arm, and the state's own clip wins; Tail has a track only in the overlay,
    // which therefore still applies. The twin has no replacement, so its arm takes the overlay's
    // offset: 1 + 7 = 8.
    EXPECT_EQ(ArmMove(), Vec3(0, 10, 0)) << "the clip wins over the overlay";
    EXPECT_EQ(Find("Tail").LocalPosition().z, 3);
    EXPECT_EQ(twin.Find("Arm")->LocalPosition(), Vec3(8, 2, 3));

    // The flag goes off and on with no frame in between, so the animator must notice the change
    // when it is set; looking once a frame would miss it and leave the arm at 10.
    animator.SetFlag("DoAction", false);
    animator.SetFlag("DoAction", true);
    RunFrames();
    EXPECT_EQ(ArmMove().y, 0);
}

}  // namespace
}  // namespace quarn

/*
 * Drives the current mixer against SDL_mixer, with the audio driver chosen by an environment
 * variable just before the device opens. Voices returned by Play are judged through IsPlaying, for
 * sounds started before the device exists as well as after. One test goes through SoundSource
 * components in a scene, and the pause test also asks SDL_mixer itself whether its channels and
 * music are held.
 */
#include "engine/audio/mixer.h"

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

class MixerTest : public EngineTest {
protected:
    // The variable belongs to the process, so it would carry over into the next test if it stayed
    // set.
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// The "dummy" driver mixes in real time and throws the result away.
    static bool OpenDevice(const char* driver = "dummy") {
        // SDL reads the variable when its audio starts, so it has to be set before OpenDevice. The
        // 1 replaces a value that is already there.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Mixer::Current().OpenDevice();
    }

    const Sound fanfare{{"sounds/victory.wav"}};
    const Sound homeMusic{{"sounds/music_home.wav"}};
    const Sound battleMusic{{"sounds/music_battle.wav"}};
};

TEST_F(MixerTest, AMachineWithoutSoundIsSilentAndNotAnError) {
    LogRecorder log(LogLevel::Warning);
    Mixer& mixer = Mixer::Current();
    EXPECT_FALSE(OpenDevice("none"));
    // Without a device a one-shot is over at once, while looping music still counts as playing, so
    // that it can be heard if a device opens later.
    EXPECT_FALSE(mixer.IsPlaying(mixer.Play(fanfare)));
    EXPECT_TRUE(mixer.IsPlaying(mixer.Play(homeMusic, 1, true)));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(MixerTest, MusicStartedBeforeTheDeviceOpensPlaysUntilOtherMusicTakesItsPlace) {
    Mixer& mixer = Mixer::Current();
    const auto home = mixer.Play(homeMusic, 1, true);
    ASSERT_TRUE(OpenDevice());
    mixer.Play(fanfare);
    EXPECT_TRUE(mixer.IsPlaying(home));

    const auto battle = mixer.Play(battleMusic, 1, true);
    EXPECT_FALSE(mixer.IsPlaying(home));
    // The voice is stale by now: stopping it must not stop the music that took its place.
    mixer.Stop(home);
    EXPECT_TRUE(mixer.IsPlaying(battle));
}

TEST_F(MixerTest, ALoopEndsWithItsSourceAndOtherSoundsRingOut) {
    ASSERT_TRUE(OpenDevice());
    LoadScene(R"(<object name="Page">
                   <object name="Loop"><SoundSource sound="sounds/wind.wav" loop="true" playOnEnable="true"/></object>
                   <object name="Once"><SoundSource sound="sounds/music_home.wav" playOnEnable="true"/></object>
                 </object>)");
    EXPECT_TRUE(Get<SoundSource>("Loop").IsPlaying());
    Find("Page").SetActive(false);
    EXPECT_FALSE(Get<SoundSource>("Loop").IsPlaying());
    EXPECT_TRUE(Get<SoundSource>("Once").IsPlaying());
}

TEST_F(MixerTest, APausedListenerHoldsEverySoundAlsoThoseThatStartMeanwhile) {
    Mixer& mixer = Mixer::Current();
    const auto home = mixer.Play(homeMusic, 1, true);
    // Set before the device opens, so the pause has to reach both the music begun earlier and the
    // fanfare begun afterwards.
    mixer.SetListenerPaused(true);
    ASSERT_TRUE(OpenDevice());
    const auto fanfareVoice = mixer.Play(fanfare);
    EXPECT_TRUE(Mix_PausedMusic());
    // For channel -1 the call returns how many channels are paused. Music has no channel, so the 1
    // is the fanfare.
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(mixer.IsPlaying(home));
    EXPECT_TRUE(mixer.IsPlaying(fanfareVoice));

    mixer.SetListenerPaused(false);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(mixer.IsPlaying(fanfareVoice));
}

TEST_F(MixerTest, AFileThatIsNoSoundIsReportedOnce) {
    ASSERT_TRUE(OpenDevice());
    LogRecorder log(LogLevel::Warning);
    Mixer& mixer = Mixer::Current();
    // Two attempts at the same file, but one line in the log.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(mixer.IsPlaying(mixer.Play(Sound{{"icons/ui/star.svg"}})));
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("star.svg")));
}

}  // namespace
}  // namespace quarn

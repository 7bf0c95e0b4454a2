/*
 * Checks how volume channels travel between the stored preferences, the audio manager singleton,
 * the slider and toggle that control them, and the sound sources they scale. A test loads a scene
 * from the two XML constants, works the controls or calls the manager directly, and then reads
 * back the sources, the preferences or the list of sounds that the mixer reported. Several results
 * are read only after RunFrames, because sources and sliders are expected to have caught up by
 * then. Preferences outlive Restart, while the scene has to be loaded again.
 */
#include <map>

#include "core/audio/audio_manager.h"
#include "core/audio/audio_source_setter.h"
#include "core/core_types.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/window.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::Pair;

const std::string manager = R"(<object use="audio/manager"/>)";
const std::string options = R"(
    <object name="Options"><Canvas/>
      <object name="Level" size="300 56"><Slider maxValue="10"/><AudioSlider type="SFX"/></object>
      <object name="Switch" size="56" at="0 100"><Toggle/><AudioToggle type="SFX"/></object>
      <object name="Back" size="56" at="0 200"><Button/></object>
    </object>
    <object name="Effect" use="audio/effect" sound="sounds/coins.wav"/>
    <object name="Music" use="audio/music" sound="sounds/music_home.wav"/>)";

class AudioTest : public EngineTest, public Tracked {
protected:
    // The device flag is set before Restart so that the engine under test starts with it; without
    // a device or a window the channels are silent.
    AudioTest() {
        RegisterCoreTypes();
        platformSettings.graphicsDevice = true;
        Restart();
    }

    // Subscribes after the base restart, so that sounds played in the restarted engine are
    // recorded too. The list itself is not cleared here.
    void Restart() {
        EngineTest::Restart();
        Mixer::Current().played.Add(
            this, [this](const Sound& sound, float volume) { heard.emplace_back(sound.path, volume); });
    }

    std::vector<std::pair<std::string, float>> heard;
};

TEST_F(AudioTest, ControlsSetOnlyTheirOwnChannelAndItSurvivesARestart) {
    LoadScene(manager + options);
    EXPECT_FALSE(Mixer::Current().IsListenerPaused());
    EXPECT_EQ(Get<Slider>("Level").Value(), 1);
    EXPECT_TRUE(Get<Toggle>("Switch").IsOn());

    // The XML gives the slider a maxValue of 10, yet a full channel reads 1 and a quarter reads
    // 0.25: slider and level share one scale.
    Get<Slider>("Level").SetValue(0.25f);
    // A level written under MASTER scales neither source: the effect stays at 0.25, not 0.25 * 0 =
    // 0.
    AudioManager::Singleton()->SetVolumeLevel("MASTER", 0);
    RunFrames();
    EXPECT_EQ(Get<SoundSource>("Effect").Volume(), 0.25f);
    EXPECT_EQ(Get<SoundSource>("Music").Volume(), 1);

    Get<Toggle>("Switch").SetIsOn(false);
    RunFrames();
    EXPECT_EQ(Get<SoundSource>("Effect").Volume(), 0);

    Restart();
    // The default of 1 differs from the expected 0, so this passes only if the switch was really
    // stored.
    EXPECT_EQ(Prefs().ReadInt("SETTING_VOLUME_ON_SFX", 1), 0);
    EXPECT_EQ(Prefs().ReadFloat("SETTING_VOLUME_LEVEL_SFX"), 0.25f);
}

TEST_F(AudioTest, ARunThatNothingIsDrawnForIsSilentUntilAWindowOpens) {
    platformSettings.graphicsDevice = false;
    Restart();
    // Stored before the scene loads, so the zeros below can come only from the silence and not
    // from the level itself.
    Prefs().WriteFloat("SETTING_VOLUME_LEVEL_SFX", 0.5f);
    LoadScene(manager + options);
    RunFrames();
    EXPECT_TRUE(Mixer::Current().IsListenerPaused());
    EXPECT_EQ(Get<Slider>("Level").Value(), 0);
    EXPECT_EQ(Get<SoundSource>("Effect").Volume(), 0);
    // A silent play still reaches the mixer, at volume 0. It is the sole entry, so loading the
    // scene played neither the effect nor the music.
    Get<AudioSourceSetter>("Effect").Play();
    EXPECT_THAT(heard, ElementsAre(Pair("sounds/coins.wav", 0)));
    EXPECT_EQ(Prefs().ReadFloat("SETTING_VOLUME_LEVEL_SFX"), 0.5f);

    AudioManager& audio = *AudioManager::Singleton();
    {
        // No frame runs between these reads, so the level must answer to whether a window exists
        // at the moment of the call.
        const Window window({.offscreen = true});
        EXPECT_EQ(audio.GetVolumeLevel("SFX"), 0.5f);
    }
    EXPECT_EQ(audio.GetVolumeLevel("SFX"), 0);
}

TEST_F(AudioTest, ShowingTheSliderOfAChannelThatIsOffKeepsItsLevel) {
    LoadScene(manager + options);
    Get<Slider>("Level").SetValue(0.5f);
    Get<Toggle>("Switch").SetIsOn(false);
    // Hiding and showing makes the slider take its value afresh, which is 0 while the channel is
    // off. If that 0 were written back, switching on would give 0 instead of 0.5.
    Find("Options").SetActive(false);
    Find("Options").SetActive(true);
    EXPECT_EQ(Get<Slider>("Level").Value(), 0);

    Get<Toggle>("Switch").SetIsOn(true);
    EXPECT_EQ(AudioManager::Singleton()->GetVolumeLevel("SFX"), 0.5f);
}

TEST_F(AudioTest, ASliderFollowsItsChannelBeingSwitchedWhileItIsShown) {
    LoadScene(manager + options);
    Get<Slider>("Level").SetValue(0.5f);
    for (auto [isOn, shown] : {std::pair{false, 0.0f}, {true, 0.5f}}) {
        Get<Toggle>("Switch").SetIsOn(isOn);
        RunFrames();
        EXPECT_EQ(Get<Slider>("Level").Value(), shown) << (isOn ? "on" : "off");
    }
    EXPECT_EQ(Prefs().ReadFloat("SETTING_VOLUME_LEVEL_SFX"), 0.5f);
}

TEST_F(AudioTest, TheFirstManagersChannelsLastAndUnknownOnesAreIgnored) {
    LoadScene(R"(<object name="First"><AudioManager>
                   <sfxVolumeSetting id="NOISE"/><otherVolumeSettings><channel id="VOICE"/></otherVolumeSettings>
                 </AudioManager></object>)");
    LoadScene(manager + options);
    RunFrames();
    EXPECT_EQ(World::Current().Find("Audio"), nullptr);

    AudioManager& audio = *AudioManager::Singleton();
    // The setter's type SFX resolves to the id that the first manager gives its effects channel,
    // so the later manager has not taken over.
    EXPECT_EQ(Get<AudioSourceSetter>("Effect").SettingId(), "NOISE");
    EXPECT_EQ(audio.GetVolumeLevel("VOICE"), 1);
    audio.SetVolumeLevel("SFX", 0.5f);
    audio.SetVolumeIsOn("SFX", true);
    // SFX is no channel of the first manager: it reads as 0 and off, and writing to it stores
    // nothing.
    EXPECT_EQ(audio.GetVolumeLevel("SFX"), 0);
    EXPECT_FALSE(audio.GetVolumeIsOn("SFX"));
    EXPECT_FALSE(Prefs().Has("SETTING_VOLUME_LEVEL_SFX"));
}

TEST_F(AudioTest, WithoutAManagerNothingIsPlayedOrStored) {
    LoadScene(options);
    Get<Slider>("Level").SetValue(0.5f);
    Get<AudioSourceSetter>("Effect").Play();
    EXPECT_FALSE(Prefs().Has("SETTING_VOLUME_LEVEL_SFX"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioTest, ASetterPicksAmongItsClipsOrFallsBackToItsSource) {
    Prefs().WriteFloat("SETTING_VOLUME_LEVEL_SFX", 0.5f);
    LoadScene(manager + R"(
        <object name="Own"><SoundSource sound="sounds/star.wav"/><AudioSourceSetter type="SFX"/></object>
        <object name="Shown" use="audio/effect" sound="sounds/reward.wav" onShow="true"/>
        <object name="Empty"><SoundSource sound="sounds/miss.wav"/><AudioSourceSetter playMode="PlayClipAtPoint"/></object>
        <object name="Varied">
          <AudioSourceSetter playOnAwake="false" randomClips="sounds/hit.wav, sounds/block.wav, sounds/swing.wav"/>
        </object>)");
    // Own has no clips and plays its source's sound, and Shown plays on being shown. Empty has no
    // clip to play at a point, so its source's sound is not heard.
    EXPECT_THAT(heard, ElementsAre(Pair("sounds/star.wav", 0.5f), Pair("sounds/reward.wav", 0.5f)));

    std::map<std::string, int> counts;
    // An even choice gives each of three clips about 200 of 600 plays, with a standard deviation
    // near 11.5, so a margin of 50 leaves chance failures very rare.
    for (int i = 0; i < 600; ++i) {
        Get<AudioSourceSetter>("Varied").Play();
        ++counts[heard.back().first];
    }
    EXPECT_EQ(counts.size(), 3u);
    for (const auto& [path, count] : counts)
        EXPECT_NEAR(count, 200, 50) << path;
}

TEST_F(AudioTest, EveryControlSoundsOnceHoweverManyScenesHoldTheManager) {
    LoadScene(manager);
    LoadScene(manager + options);
    RunFrames();
    // If both loaded managers had hooked the controls, each tap would be listed twice.
    Get<Control>("Switch").OnFingerTap({});
    Get<Control>("Back").OnFingerTap({});
    // The tap on the switch was heard, and then silenced the channel.
    EXPECT_THAT(heard, ElementsAre(Pair("sounds/tap.wav", 1), Pair("sounds/back.wav", 0)));
}

}  // namespace
}  // namespace quarn

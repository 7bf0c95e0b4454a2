/*
 * Plays the title screen: its camera sequence, the quality and music options, and the Escape key.
 * OpenTitle() starts the game and waits for the tip; calling it again serves as a restart, so a
 * choice that still holds afterwards must have been stored.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

class TitleTest : public GameTest {
protected:
    void OpenTitle() {
        Start();
        Play("until 5 TIP : ");
    }
};

TEST_F(TitleTest, ShowsItsFiveCamerasInTurnForEver) {
    OpenTitle();
    // The checks fall at about 2, 7, 12, 17, 22 and 27 seconds, inside the shots and not at the
    // cuts; the sixth finds the first camera again.
    Play("wait 2");
    for (const char* shot : {"PartyShot", "ValleyShot", "CampShot", "LakeShot", "CastleShot", "PartyShot"}) {
        ASSERT_EQ(Camera::Running().size(), 1u);
        EXPECT_EQ(Camera::Main()->Self().Parent()->name, shot);
        Play("wait 5");
    }
}

TEST_F(TitleTest, TheChosenQualityIsAppliedAtOnceAndAfterARestart) {
    OpenTitle();
    for (auto [choice, level] : {std::pair{"Low", 1}, {"Medium", 2}, {"High", 3}}) {
        Play(std::string("tap Options\nwait 1\ntap QualityChoice\nwait 0.5\ntap ") + choice);
        EXPECT_EQ(Display::Current().QualityLevel(), level);
        OpenTitle();
        EXPECT_EQ(Display::Current().QualityLevel(), level);
    }
}

TEST_F(TitleTest, AStoredQualityOutOfRangeChangesNothing) {
    OpenTitle();
    // An out-of-range value must be ignored, leaving High both in the options and on the display.
    Prefs().WriteInt("QualityValue", -4);
    Prefs().Save();
    OpenTitle();
    Play("tap Options\nwait 1\nexpect High");
    EXPECT_EQ(Display::Current().QualityLevel(), Display::highQuality);
}

TEST_F(TitleTest, MusicThatIsSwitchedOffStaysOffUntilItIsSwitchedOn) {
    // Checks the track and the listener's volume together, so switching off must stop one and
    // bring the other to 0.
    const auto expectMusic = [&](bool on) {
        EXPECT_EQ(Get<SoundSource>("Music/Track").IsPlaying(), on);
        EXPECT_EQ(Mixer::Current().ListenerVolume(), on ? 1 : 0);
    };
    OpenTitle();
    expectMusic(true);
    Play("tap Options\nwait 1\ntap MusicIsOn");
    expectMusic(false);
    OpenTitle();
    expectMusic(false);
    Play("tap Options\nwait 1\ntap MusicIsOff");
    expectMusic(true);
}

TEST_F(TitleTest, TheBackKeyClosesAPageBeforeItOffersToQuit) {
    OpenTitle();
    // The first Escape closes the options, and only the second opens the dialog.
    Play("tap Options\nwait 1\nkey Escape\nwait 1");
    EXPECT_FALSE(Find("QuitDialog").IsActive());
    Play("key Escape\nwait 1\ntap No\nwait 1");
    EXPECT_FALSE(Find("QuitDialog").IsActive());
    Play("key Escape\nwait 1\ntap Yes");
    EXPECT_TRUE(Platform::Current().IsQuitting());
}

}  // namespace
}  // namespace quarn

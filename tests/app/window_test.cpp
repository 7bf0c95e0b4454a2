/*
 * Runs the built program through a shell, once on a virtual X server and once without a display,
 * and judges it by its exit code, its error output and the data it leaves behind.
 */
#include "app/program.h"

namespace quarn {
namespace {

TEST(RealWindow, AClickChangesAStoredSetting) {
    const TempFolder work;
    const Outcome outcome = RunShell(
        "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 600 xvfb-run -a -s '-screen 0 1400x900x24' "
        "tests/app/click_the_music_switch.sh '" +
        ProgramFolder() + "' '" + work.path + "'");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    // Read from the data folder after the program has ended, so the setting must have reached the
    // disk.
    EXPECT_EQ(Platform({work.path + "/data"}).preferences.ReadInt("MusicOnOff"), 1);
}

TEST(RealWindow, WithoutADisplayTheGameSaysSoInOneLine) {
    const TempFolder work;
    const Outcome outcome = RunShell("env -u DISPLAY SDL_VIDEODRIVER=x11 quarn --data-dir '" + work.path + "'");
    EXPECT_EQ(outcome.exitCode, 1);
    // The expression has to match the whole output, so a second line would fail.
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("there is no display[^\n]*\n"));
}

}  // namespace
}  // namespace quarn

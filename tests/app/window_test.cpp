#include <sys/wait.h>

#include <filesystem>

#include "support/engine_test.h"

namespace quarn {
namespace {

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int ExitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RealWindow, AClickChangesAStoredSetting) {
    const TempFolder work;
    ASSERT_EQ(ExitCodeOf("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 240 xvfb-run -a -s '-screen 0 1400x900x24' "
                         "tests/app/click_the_music_switch.sh '" +
                         ProgramFolder() + "' '" + work.path + "'"),
              0);
    EXPECT_EQ(Platform({work.path + "/data"}).preferences.GetInt("MusicOnOff"), 1);
}

TEST(RealWindow, WithoutADisplayTheGameSaysSoInOneLine) {
    const TempFolder work;
    EXPECT_EQ(ExitCodeOf("env -u DISPLAY SDL_VIDEODRIVER=x11 '" + ProgramFolder() + "/quarn' --data-dir '" + work.path +
                         "/data' 2>'" + work.path + "/said'"),
              1);
    EXPECT_THAT(ReadFile(work.path + "/said").value_or(""), testing::MatchesRegex("there is no display[^\n]*\n"));
}

}  // namespace
}  // namespace quarn

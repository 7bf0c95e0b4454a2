// Plays from the title through home into a round of the fullest battle, at the default quality, with every frame drawn
// and the music playing. Then it stops, for its peak memory to be read.
#include <csignal>
#include <fstream>

#include "engine/platform/log.h"
#include "full_battle.h"
#include "guest_game.h"

int main() {
    using namespace quarn;
    Log::SetPrintedLevel(LogLevel::Warning);
    return RunProgram({}, [] {
        GuestGame game;
        game.OpenWindow();
        game.GoHome();
        // The peak so far is the login's: hashing a password is meant to take much memory. This starts it afresh.
        std::ofstream("/proc/self/clear_refs") << 5;
        for (const char* control : {"HeroesButton", "Back", "AdventureButton", "meadow_1"})
            game.player.Tap(control);
        FullBattle(game.player).RunFrames(FullBattle::framesInARound);
        return std::raise(SIGSTOP);
    });
}

// A fixture that plays the shipped game through the scripted player, on a data folder of its own.
#pragma once

#include "player/scripted_player.h"
#include "support/engine_test.h"

namespace quarn {

class GameTest : public testing::Test {
protected:
    /// Seed 1, on Monday 2027-01-04 at 09:00.
    GameTest();

    /// Starts the game with `options`, or starts it again on the same data folder and with the calendar running on.
    virtual void Start();
    /// Sets `options` as the scripted player's command line would.
    void SetOptions(const std::string& commandLine);

    /// Runs commands, a line each; the game is started if it is not running. The first that fails ends the test.
    /// Three comments mean something: "# options ARGUMENTS" before the first command, "# restart [ARGUMENTS]", and
    /// "# include NAME" for tests/journeys/steps/NAME.play.
    void Play(std::string_view script, const std::string& name = "script");

    Object& Find(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        return *Ref<T>(Find(path).Get<T>());
    }

    TempFolder dataFolder;
    PlayerOptions options;
    std::unique_ptr<ScriptedPlayer> player;

private:
    void Stop();
};

}  // namespace quarn

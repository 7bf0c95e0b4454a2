// The fullest battle: six against five, all casting their skills, and nobody falls.
#pragma once

#include "player/scripted_player.h"

namespace quarn {

class FullBattle {
public:
    /// Long enough for every combatant to have had a turn.
    static constexpr int framesInARound = 1800;

    /// Starts it from home.
    explicit FullBattle(ScriptedPlayer& player);

    void RunFrames(int count = 1);

private:
    ScriptedPlayer& player;
};

}  // namespace quarn

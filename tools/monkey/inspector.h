// What must hold whatever the monkey has done. The checks play the game, and throw a `Finding`.
#pragma once

#include "monkey/finding.h"
#include "monkey/hands.h"

namespace quarn {

class Inspector {
public:
    Inspector(ScriptedPlayer& player, Hands& hands) : player(player), hands(hands) {}

    /// The loading overlay is up only while a request is open.
    void CheckOverlay();
    /// A battle that is under way is fought on automatic play, and must keep moving.
    void CheckBattleGoesOn();
    /// Home can be reached by the buttons that a player would take for the way out.
    void CheckWayHome();

private:
    bool TapFirstOf(std::initializer_list<std::string_view> targets);

    ScriptedPlayer& player;
    Hands& hands;
};

}  // namespace quarn

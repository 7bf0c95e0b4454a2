// Sets this device's guest up as a player far into the game, so that the monkey meets what only such a player does.
#pragma once

#include "monkey/dice.h"

namespace quarn {

class LocalGameService;

/// Call it before the login. The party's strength is left to the dice, so that it loses too.
void MakeGuestRich(LocalGameService& service, Dice& dice);

}  // namespace quarn

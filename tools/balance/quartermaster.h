// What a sensible player does between battles with what play has paid: claim, summon, level up, evolve and equip.
// Every step is a call of the service, and none costs real money.
#pragma once

#include "core/records/player_item.h"

namespace quarn {

/// Spends what can be spent well, and puts the party into the selected formations.
void GrowParty();

/// Something that a hero at its highest level lacks in order to evolve; null when there is none.
const BaseItem* MissingMaterial();

/// The heroes of the selected stage formation.
PlayerItems CurrentParty();

}  // namespace quarn

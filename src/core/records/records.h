// Every kind of player record, for code that handles them all.
#pragma once

#include "core/records/player.h"
#include "core/records/player_auth.h"
#include "core/records/player_battle.h"
#include "core/records/player_currency.h"
#include "core/records/player_formation.h"
#include "core/records/player_item.h"
#include "core/records/player_pair.h"
#include "core/records/player_progress.h"
#include "core/records/player_stamina.h"

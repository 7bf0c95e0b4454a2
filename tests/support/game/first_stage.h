// Steps for tests that need a victory whatever the game's balance.
#pragma once

#include "battle/combatants/character_entity.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "player/scripted_player.h"

namespace quarn {

constexpr const char* toFirstStage = "tap AdventureButton\ntap meadow_1\n";

/// Fells every foe as it appears, until the win screen shows.
inline void WinTheBattle(ScriptedPlayer& player) {
    player.Until(15, "Wave 1/");
    GamePlayManager& manager = *GamePlayManager::Current();
    manager.SetIsAutoPlay(true);
    for (int frame = 0; frame < 120 * 60 && !manager.IsEnding(); ++frame) {
        for (CharacterEntity* foe : manager.foeFormation->Living())
            foe->SetHp(0);
        player.RunFrames();
    }
    player.Until(10, "Victory");
}

}  // namespace quarn

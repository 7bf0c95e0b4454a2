// Plays the adventure from the first stage to the last, an evening at a time, as a player who buys nothing. It leaves
// helpers, research, boosts and the daily gifts alone and never aims a blow, so a person gets there sooner.
#pragma once

#include "balance/auto_battler.h"

namespace quarn {

struct StageProgress {
    const BaseStage* stage = nullptr;
    int losses = 0;
    // As they stood at the first win.
    int evening = 0;
    int battles = 0;
    float seconds = 0;
    std::string party;
};

struct CampaignReport {
    /// The stages of the adventure that were cleared, in order.
    std::vector<StageProgress> cleared;
    bool isFinished = false;
    /// Those of the dungeons and the arena too.
    int battles = 0;
    int endlessBattles = 0;
    float battleSeconds = 0;
    int evenings = 0;
};

/// The main road: the first stage, and after each the first that it opens, unless that is a dungeon.
std::vector<const BaseStage*> AdventureStages();

/// An evening ends when the stamina does: this player never waits for it.
CampaignReport PlayCampaign(AutoBattler& battler, int mostEvenings);

}  // namespace quarn

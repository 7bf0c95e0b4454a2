// An account: the player's own, a friend's or an opponent's.
#pragma once

#include "core/definitions/formation.h"
#include "core/records/record_cache.h"
#include "core/stats/level.h"

namespace quarn {

class ArenaRank;

struct Player : Cached<Player>, ILevel {
    std::string id;
    std::string profileName;
    std::string loginToken;
    int exp = 0;
    std::string selectedFormation;
    std::string selectedArenaFormation;
    /// The definition id of the character on the player's card, which also fights as their helper.
    std::string mainCharacter;
    int mainCharacterExp = 0;
    int arenaScore = 0;
    int highestArenaRank = 0;
    int highestArenaRankCurrentSeason = 0;
    /// Of an opponent or a helper: already a friend of the current player. Never stored.
    bool isFriend = false;

    static const std::string& CurrentPlayerId() { return quarn::CurrentPlayerId(); }
    static void SetCurrentPlayerId(std::string id);
    /// Null while nobody is logged in.
    static std::shared_ptr<Player> CurrentPlayer();
    /// Caches the record too. Null, or a record without an id, leaves nobody logged in.
    static void SetCurrentPlayer(std::shared_ptr<Player> player);

    const std::string& Id() const { return id; }
    std::string& SelectedFormation(EFormationType type) {
        return type == EFormationType::Arena ? selectedArenaFormation : selectedFormation;
    }
    /// Leaves out `isFriend`.
    static Player& CloneTo(const Player& from, Player& to);

    int Level() const override;
    int MaxLevel() const override;
    int CollectExp() const override;
    int NextExp() const override;

    /// How many ranks the score has passed.
    int ArenaLevel() const;
    /// Null when no ranks are defined.
    const quarn::ArenaRank* ArenaRank() const;

private:
    LevelCache::Progress Progress() const;

    LevelCache levelCache;
};

}  // namespace quarn

// One slot of one of a player's formations.
#pragma once

#include "core/records/record_cache.h"

namespace quarn {

struct Formation;

struct PlayerFormation : Cached<PlayerFormation> {
    std::string playerId;
    std::string dataId;
    int position = 0;
    /// Empty while the slot is.
    std::string itemId;

    static std::string GetId(const std::string& playerId, const std::string& dataId, int position);
    std::string Id() const { return GetId(playerId, dataId, position); }
    const Formation* FormationData() const;

    /// Null when there is none.
    static Pointer TryGetData(const std::string& playerId, const std::string& dataId, int position);
    static Pointer TryGetData(const std::string& dataId, int position);
    /// By position.
    static std::vector<Pointer> GetList(const std::string& playerId, const std::string& dataId);
    static std::vector<Pointer> GetList(const std::string& dataId);
    /// Looks at the slots of every cached player.
    static bool ContainsDataWithItemId(const std::string& itemId);
};

}  // namespace quarn

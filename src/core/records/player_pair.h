// A link between two players, such as a friendship. It has no cache.
#pragma once

#include <string>

#include "core/records/base_player_data.h"

namespace quarn {

struct PlayerPair : BasePlayerData<PlayerPair> {
    std::string playerId;
    std::string pairPlayerId;

    static std::string GetId(const std::string& playerId, const std::string& pairPlayerId) {
        return playerId + "_" + pairPlayerId;
    }
    std::string Id() const { return GetId(playerId, pairPlayerId); }
};

}  // namespace quarn

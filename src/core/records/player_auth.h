// One way for a player to log in.
#pragma once

#include "core/records/record_cache.h"

namespace quarn {

struct PlayerAuth : Cached<PlayerAuth> {
    std::string playerId;
    /// "NORMAL" or "GUEST".
    std::string type;
    std::string username;
    /// In the form that the back-end keeps; the client never reads it.
    std::string password;

    static std::string GetId(const std::string& playerId, const std::string& type) { return playerId + "_" + type; }
    std::string Id() const { return GetId(playerId, type); }

    /// Null when there is none.
    static Pointer TryGetData(const std::string& playerId, const std::string& type) {
        return FindData(GetId(playerId, type));
    }
    static Pointer TryGetData(const std::string& type) { return TryGetData(CurrentPlayerId(), type); }
};

}  // namespace quarn

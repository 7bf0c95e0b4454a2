// The records of the logged-in player as the client last received them: one map a kind, for the length of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/records/base_player_data.h"
#include "engine/run_wide.h"

namespace quarn {

/// Empty while nobody is logged in.
const std::string& CurrentPlayerId();

/// A record kind derives from this to get its cache. The cache holds the very record that it is given.
template <class Record>
class Cached : public BasePlayerData<Record> {
public:
    using Pointer = std::shared_ptr<Record>;
    using Map = std::unordered_map<std::string, Pointer>;

    /// In no particular order.
    static const Map& DataMap() { return RunWide<Cache>().records; }
    /// Null for an id that is not cached.
    static Pointer FindData(const std::string& id) {
        auto found = DataMap().find(id);
        return found == DataMap().end() ? nullptr : found->second;
    }

    /// Passes over null, and over a record without an id.
    static void SetData(Pointer record) {
        if (std::string id = record ? record->Id() : std::string(); !id.empty())
            Changing()[id] = std::move(record);
    }
    static void SetDataRange(const std::vector<Pointer>& records) {
        for (const Pointer& record : records)
            SetData(record);
    }

    static bool RemoveData(const std::string& id) { return Changing().erase(id) > 0; }
    static void RemoveDataRange(const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            RemoveData(id);
    }
    /// Every record of that player.
    static void RemoveDataRange(std::string playerId = CurrentPlayerId()) {
        std::erase_if(Changing(), [&](const auto& entry) { return entry.second->playerId == playerId; });
    }
    static void ClearData() { Changing().clear(); }

    /// Moves on with each of the calls above, so that what is derived from the cache knows when it is out of date.
    static std::uint64_t Revision() { return RunWide<Cache>().revision; }

private:
    struct Cache {
        Map records;
        std::uint64_t revision = 1;
    };

    static Map& Changing() {
        ++RunWide<Cache>().revision;
        return RunWide<Cache>().records;
    }
};

/// For the kinds of which a player has one record for each definition, and which have `playerId` and `dataId`.
template <class Record>
class CachedByDataId : public Cached<Record> {
public:
    static std::string GetId(const std::string& playerId, const std::string& dataId) { return playerId + "_" + dataId; }
    std::string Id() const {
        const auto& self = static_cast<const Record&>(*this);
        return GetId(self.playerId, self.dataId);
    }

    /// Null when there is none.
    static std::shared_ptr<Record> TryGetData(const std::string& playerId, const std::string& dataId) {
        return Cached<Record>::FindData(GetId(playerId, dataId));
    }
    static std::shared_ptr<Record> TryGetData(const std::string& dataId) {
        return TryGetData(CurrentPlayerId(), dataId);
    }
};

}  // namespace quarn

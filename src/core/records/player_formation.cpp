/*
 * Finds formation slots in the record cache: a single slot by its composed id, lists and the item
 * check by a walk over the whole map. The forms without a player id pass on the current player's.
 * Nothing here writes to the cache.
 */
#include "core/records/player_formation.h"

#include <algorithm>

#include "core/definitions/game_database.h"

namespace quarn {

std::string PlayerFormation::GetId(const std::string& playerId, const std::string& dataId, int position) {
    // Player "p1", formation "A" and position 2 give "p1_A_2", the key under which `SetData` files
    // the slot.
    return playerId + "_" + dataId + "_" + std::to_string(position);
}

const Formation* PlayerFormation::FormationData() const {
    return GameDatabase() ? GameDatabase()->Formations().Find(dataId) : nullptr;
}

PlayerFormation::Pointer PlayerFormation::TryGetData(const std::string& playerId, const std::string& dataId,
                                                     int position) {
    return FindData(GetId(playerId, dataId, position));
}

PlayerFormation::Pointer PlayerFormation::TryGetData(const std::string& dataId, int position) {
    return TryGetData(CurrentPlayerId(), dataId, position);
}

std::vector<PlayerFormation::Pointer> PlayerFormation::GetList(const std::string& playerId, const std::string& dataId) {
    std::vector<Pointer> slots;
    for (const auto& [id, slot] : DataMap())
        if (slot->playerId == playerId && slot->dataId == dataId)
            slots.push_back(slot);
    // The map has no order, so callers get theirs from this sort. Unfilled positions leave gaps,
    // and an index need not equal a position.
    std::ranges::sort(slots, {}, &PlayerFormation::position);
    return slots;
}

std::vector<PlayerFormation::Pointer> PlayerFormation::GetList(const std::string& dataId) {
    return GetList(CurrentPlayerId(), dataId);
}

bool PlayerFormation::ContainsDataWithItemId(const std::string& itemId) {
    return std::ranges::any_of(DataMap(), [&](const auto& entry) { return entry.second->itemId == itemId; });
}

}  // namespace quarn

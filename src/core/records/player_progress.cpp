/*
 * Tells whether an item or a stage is open to a player, and finds an achievement's definition. The
 * answers rest on whether a record is cached, not on the amounts or ratings in it. The shorter
 * forms fill in the current player.
 */
#include "core/records/player_progress.h"

#include <algorithm>

#include "core/definitions/game_database.h"

namespace quarn {

bool PlayerUnlockItem::IsUnlock(const std::string& playerId, const std::string& dataId) {
    return TryGetData(playerId, dataId) != nullptr;
}

bool PlayerUnlockItem::IsUnlock(const std::string& dataId) {
    return IsUnlock(CurrentPlayerId(), dataId);
}

bool PlayerUnlockItem::IsUnlock(const std::string& playerId, const BaseItem& itemData) {
    return IsUnlock(playerId, itemData.Id());
}

bool PlayerUnlockItem::IsUnlock(const BaseItem& itemData) {
    return IsUnlock(itemData.Id());
}

bool PlayerClearStage::IsUnlock(const std::string& playerId, const BaseStage& checkStage) {
    if (!GameDatabase())
        return false;
    // Stages are matched by id, not by address, and null entries in a list are passed over.
    auto isListedIn = [&](const std::vector<const BaseStage*>& stages) {
        return std::ranges::any_of(stages,
                                   [&](const BaseStage* stage) { return stage && stage->Id() == checkStage.Id(); });
    };
    return isListedIn(GameDatabase()->unlockStages) ||
           std::ranges::any_of(GameDatabase()->Stages(), [&](const BaseStage* stage) {
               // If stage A lists stage B, a cached clear record of A opens B, whatever its
               // rating. One such stage is enough.
               return isListedIn(stage->unlockStages) && TryGetData(playerId, stage->Id());
           });
}

bool PlayerClearStage::IsUnlock(const BaseStage& checkStage) {
    return IsUnlock(CurrentPlayerId(), checkStage);
}

const Achievement* PlayerAchievement::Achievement() const {
    return GameDatabase() ? GameDatabase()->Achievements().Find(dataId) : nullptr;
}

}  // namespace quarn

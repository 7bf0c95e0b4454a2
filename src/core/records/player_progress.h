// What a player has collected, cleared and achieved.
#pragma once

#include "core/records/record_cache.h"

namespace quarn {

class Achievement;
class BaseItem;
class BaseStage;

/// An item that the player has owned at least once.
struct PlayerUnlockItem : CachedByDataId<PlayerUnlockItem> {
    std::string playerId;
    std::string dataId;
    int amount = 0;

    static bool IsUnlock(const std::string& playerId, const std::string& dataId);
    static bool IsUnlock(const std::string& dataId);
    static bool IsUnlock(const std::string& playerId, const BaseItem& itemData);
    static bool IsUnlock(const BaseItem& itemData);
};

struct PlayerClearStage : CachedByDataId<PlayerClearStage> {
    std::string playerId;
    std::string dataId;
    int bestRating = 0;

    /// Open from the start, or opened by a stage that the player has cleared.
    static bool IsUnlock(const std::string& playerId, const BaseStage& checkStage);
    static bool IsUnlock(const BaseStage& checkStage);
};

struct PlayerAchievement : CachedByDataId<PlayerAchievement> {
    std::string playerId;
    std::string dataId;
    int progress = 0;
    /// The reward has been claimed.
    bool earned = false;

    const quarn::Achievement* Achievement() const;
};

}  // namespace quarn

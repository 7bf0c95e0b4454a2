// What the service answers with. The field names are also the keys of the web protocol.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "service/error_codes.h"

namespace quarn {

struct Player;
struct PlayerAchievement;
struct PlayerAuth;
struct PlayerClearStage;
struct PlayerCurrency;
struct PlayerFormation;
struct PlayerItem;
struct PlayerStamina;
struct PlayerUnlockItem;

struct GameServiceResult {
    /// A `GameServiceErrorCode`, or whatever a remote service sends. With one, the other fields mean nothing.
    std::string error;

    bool Success() const { return error.empty(); }
};

template <class Result>
Result Failure(std::string code) {
    Result result;
    result.error = std::move(code);
    return result;
}

/// The records that an operation changed, as they are stored after it. The receiver merges them into the caches.
struct InventoryChanges {
    std::vector<std::shared_ptr<PlayerCurrency>> updateCurrencies;
    std::vector<std::shared_ptr<PlayerItem>> createItems;
    std::vector<std::shared_ptr<PlayerItem>> updateItems;
    std::vector<std::string> deleteItemIds;

    /// The created items, then the updated ones.
    std::vector<std::shared_ptr<PlayerItem>> ChangedItems() const {
        auto items = createItems;
        items.insert(items.end(), updateItems.begin(), updateItems.end());
        return items;
    }
};

/// What a battle or an achievement paid.
struct Rewards : InventoryChanges {
    int rewardSoftCurrency = 0;
    int rewardHardCurrency = 0;
    /// Each of these is also in `createItems` or `updateItems`.
    std::vector<std::shared_ptr<PlayerItem>> rewardItems;
};

struct ServiceTimeResult : GameServiceResult {
    std::int64_t serviceTime = 0;  ///< Seconds since 1970-01-01 UTC.
};

struct PlayerResult : GameServiceResult {
    std::shared_ptr<Player> player;
};

struct StartStageResult : GameServiceResult {
    std::shared_ptr<PlayerStamina> stamina;
    std::string session;
};

struct FinishStageResult : PlayerResult, Rewards {
    int rating = 0;
    int rewardPlayerExp = 0;
    int rewardCharacterExp = 0;
    std::shared_ptr<PlayerClearStage> clearStage;
};

struct StartDuelResult : GameServiceResult {
    std::shared_ptr<PlayerStamina> stamina;
    std::string session;
    std::vector<std::shared_ptr<PlayerItem>> opponentCharacters;
};

struct FinishDuelResult : PlayerResult, Rewards {
    int rating = 0;
    int updateScore = 0;  ///< Negative after a loss.
};

struct EarnAchievementResult : PlayerResult, Rewards {
    int rewardPlayerExp = 0;
};

struct CurrencyResult : GameServiceResult {
    std::vector<std::shared_ptr<PlayerCurrency>> updateCurrencies;
};

struct ItemResult : GameServiceResult, InventoryChanges {
    // Only a loot box sets these.
    std::shared_ptr<PlayerStamina> stamina;
    bool isResearch = false;
    bool isStamina = false;
    bool isMassage = false;  ///< A one-time box that this device has claimed before; nothing was drawn.
};

template <class Entry>
struct ListResult : GameServiceResult {
    std::vector<Entry> list;
};

using AchievementListResult = ListResult<std::shared_ptr<PlayerAchievement>>;
using AuthListResult = ListResult<std::shared_ptr<PlayerAuth>>;
using ItemListResult = ListResult<std::shared_ptr<PlayerItem>>;
using CurrencyListResult = ListResult<std::shared_ptr<PlayerCurrency>>;
using StaminaListResult = ListResult<std::shared_ptr<PlayerStamina>>;
using FormationListResult = ListResult<std::shared_ptr<PlayerFormation>>;
using UnlockItemListResult = ListResult<std::shared_ptr<PlayerUnlockItem>>;
using ClearStageListResult = ListResult<std::shared_ptr<PlayerClearStage>>;
using FriendListResult = ListResult<std::shared_ptr<Player>>;
using AvailableLootBoxListResult = ListResult<std::string>;
using AvailableIapPackageListResult = ListResult<std::string>;

}  // namespace quarn

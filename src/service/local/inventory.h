// One player's balances and item stacks in the store. All that pays or charges goes through it.
#pragma once

#include <unordered_set>

#include "core/definitions/item_amount.h"
#include "core/records/records.h"
#include "service/local/record_store.h"
#include "service/results.h"

namespace quarn {

class Inventory {
public:
    /// What becomes of the stacks when units are added or taken. Nothing is written yet.
    struct Plan {
        PlayerItems createItems;
        PlayerItems updateItems;
        std::vector<std::string> deleteItemIds;
    };

    /// Each one that is set passes over the stacks that fail the `PlayerItem` test of that name.
    struct UseConditions {
        bool conditionCanLevelUp = false;
        bool conditionCanEvolve = false;
        bool conditionCanSell = false;
        bool conditionCanBeMaterial = false;
        bool conditionCanBeEquipped = false;
    };

    /// It lives for one operation, and remembers which kinds it has seen unlocked.
    Inventory(RecordStore& store, std::string playerId) : store(store), playerId(std::move(playerId)) {}

    /// A missing balance is stored at 0.
    std::shared_ptr<PlayerCurrency> GetCurrency(const std::string& dataId);
    /// Adds `amount`, which may be negative, stores the balance and lists it in `changes`.
    void AddCurrency(const std::string& dataId, std::int64_t amount,
                     std::vector<std::shared_ptr<PlayerCurrency>>& changes);
    /// The same for a price; false, and nothing changes, when the balance is below it.
    bool Charge(const std::string& dataId, std::int64_t price, std::vector<std::shared_ptr<PlayerCurrency>>& changes);

    /// Null when the item is missing or another player's.
    std::shared_ptr<PlayerItem> FindItem(const std::string& id);
    /// Fills the stacks that have room, then makes new ones. False for an unknown item.
    bool AddItems(const std::string& dataId, int amount, Plan& plan);
    /// Takes from the stacks that pass the conditions. False when they do not hold enough, or for an unknown item.
    bool UseItems(const std::string& dataId, int amount, Plan& plan, const UseConditions& conditions);
    /// Takes `count` units from a stack and notes whether it is changed or used up.
    static void Take(const std::shared_ptr<PlayerItem>& stack, int count, Plan& plan);
    /// Writes the plan and lists it in `changes`. New stacks get their ids and unlock their kind.
    void Store(const Plan& plan, InventoryChanges& changes);

    /// Adds and stores the units, and answers the stacks that took them: none for an unknown item.
    PlayerItems Give(const ItemAmount& goods, InventoryChanges& changes);
    /// Gives both currencies, also at 0, and then the items.
    void Reward(int softCurrency, int hardCurrency, const std::vector<ItemAmount>& items, Rewards& rewards);

private:
    void HelperUnlockItem(const std::string& dataId);

    RecordStore& store;
    std::string playerId;
    /// A box of ten draws need not look ten times.
    std::unordered_set<std::string> unlocked;
};

}  // namespace quarn

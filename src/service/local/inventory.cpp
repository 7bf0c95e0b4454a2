/*
 * Changes one player's balances and item stacks. Currency is written at once, whereas items go
 * through two steps: `AddItems`, `UseItems` and `Take` alter stacks in memory and note them in a
 * `Plan`, and `Store` writes that plan and lists the result for the answer. A caller can therefore
 * give up halfway by dropping the plan. `Give` and `Reward` run both steps in one call. No
 * transaction is opened here, so writes that belong together need one around them.
 */
#include "service/local/inventory.h"

#include <algorithm>

#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"

namespace quarn {
namespace {

// A condition that was not asked for passes by itself, so default `UseConditions` accept any
// stack.
bool Passes(const PlayerItem& stack, const Inventory::UseConditions& asked) {
    return (!asked.conditionCanLevelUp || stack.CanLevelUp()) && (!asked.conditionCanEvolve || stack.CanEvolve()) &&
           (!asked.conditionCanSell || stack.CanSell()) && (!asked.conditionCanBeMaterial || stack.CanBeMaterial()) &&
           (!asked.conditionCanBeEquipped || stack.CanBeEquipped());
}

}  // namespace

std::shared_ptr<PlayerCurrency> Inventory::GetCurrency(const std::string& dataId) {
    auto balance = store.FindById<PlayerCurrency>(PlayerCurrency::GetId(playerId, dataId));
    if (!balance) {
        balance = std::make_shared<PlayerCurrency>(PlayerCurrency{.playerId = playerId, .dataId = dataId});
        store.Insert(*balance);
    }
    return balance;
}

void Inventory::AddCurrency(const std::string& dataId, std::int64_t amount,
                            std::vector<std::shared_ptr<PlayerCurrency>>& changes) {
    const auto balance = GetCurrency(dataId);
    // The sum is formed in 64 bits and then limited by `Saturate`, so a large reward stops at the
    // limit and does not wrap round.
    balance->amount = Saturate(balance->amount + amount);
    store.Update(*balance);
    changes.push_back(balance);
}

bool Inventory::Charge(const std::string& dataId, std::int64_t price,
                       std::vector<std::shared_ptr<PlayerCurrency>>& changes) {
    const auto balance = GetCurrency(dataId);
    // A price equal to the balance is accepted and leaves 0. A price of 0 also passes, and the
    // balance is still written and listed.
    if (balance->amount < price)
        return false;
    balance->amount = Saturate(balance->amount - price);
    store.Update(*balance);
    changes.push_back(balance);
    return true;
}

std::shared_ptr<PlayerItem> Inventory::FindItem(const std::string& id) {
    auto item = store.GetPlayerItemById(id);
    return item && item->playerId == playerId ? item : nullptr;
}

// With a maximum of 10 and stacks of 7 and 10, adding 25 puts 3 into the first, skips the full one
// and makes new stacks of 10, 10 and 2. An amount of 0 succeeds and makes no new stack.
bool Inventory::AddItems(const std::string& dataId, int amount, Plan& plan) {
    const BaseItem* definition = Database().Items().Find(dataId);
    if (!definition || amount < 0)
        return false;

    // What never stacks has no room anywhere, so the player's items need not be read.
    const int maxStack = std::max(definition->MaxStack(), 1);
    if (maxStack > 1) {
        for (const auto& stack : store.FindAll<PlayerItem>({{"playerId", playerId}, {"dataId", dataId}})) {
            if (stack->amount >= maxStack)
                continue;
            // A stack above its maximum was skipped already, so the room is at least 1 here and
            // the stack cannot shrink.
            const int added = std::min(amount, SaturatingSubtract(maxStack, stack->amount));
            stack->amount += added;
            amount -= added;
            plan.updateItems.push_back(stack);
            if (amount == 0)
                break;
        }
    }
    while (amount > 0) {
        const auto stack = std::make_shared<PlayerItem>();
        stack->playerId = playerId;
        stack->dataId = dataId;
        stack->amount = std::min(amount, maxStack);
        amount -= stack->amount;
        plan.createItems.push_back(stack);
    }
    return true;
}

// Taking 5 from stacks of 3 and 4 uses up the first, which goes to `deleteItemIds`, and leaves 2
// in the second, which goes to `updateItems`.
bool Inventory::UseItems(const std::string& dataId, int amount, Plan& plan, const UseConditions& conditions) {
    if (!Database().Items().Contains(dataId) || amount < 0)
        return false;
    for (const auto& stack : store.FindAll<PlayerItem>({{"playerId", playerId}, {"dataId", dataId}})) {
        if (!Passes(*stack, conditions))
            continue;
        const int taken = std::min(stack->amount, amount);
        amount -= taken;
        Take(stack, taken, plan);
        if (amount == 0)
            break;
    }
    // On false the plan already holds whatever could be taken, so the caller must drop it and not
    // pass it to `Store`.
    return amount == 0;
}

// Only the object in memory changes. `count` should not exceed what the stack holds, as a result
// of 0 or below marks the stack for deletion.
void Inventory::Take(const std::shared_ptr<PlayerItem>& stack, int count, Plan& plan) {
    stack->amount -= count;
    if (stack->amount > 0)
        plan.updateItems.push_back(stack);
    else
        plan.deleteItemIds.push_back(stack->id);
}

void Inventory::Store(const Plan& plan, InventoryChanges& changes) {
    for (const auto& stack : plan.createItems) {
        // The record is created before it is listed, because this call fills in the id that the
        // answer needs.
        store.QueryCreatePlayerItem(*stack);
        HelperUnlockItem(stack->dataId);
        changes.createItems.push_back(stack);
    }
    for (const auto& stack : plan.updateItems) {
        store.QueryUpdatePlayerItem(*stack);
        changes.updateItems.push_back(stack);
    }
    for (const std::string& id : plan.deleteItemIds) {
        store.Delete<PlayerItem>({{"id", id}});
        changes.deleteItemIds.push_back(id);
    }
}

PlayerItems Inventory::Give(const ItemAmount& goods, InventoryChanges& changes) {
    Plan plan;
    // The result can be ignored: for an unknown item or a negative amount the plan stays empty, so
    // nothing is stored and no stacks are answered.
    AddItems(goods.Id(), goods.amount, plan);
    Store(plan, changes);
    plan.createItems.insert(plan.createItems.end(), plan.updateItems.begin(), plan.updateItems.end());
    // The stacks just made come first, then those that were topped up. The move is spelled out
    // because a member of a local variable is not moved by a plain return.
    return std::move(plan.createItems);
}

void Inventory::Reward(int softCurrency, int hardCurrency, const std::vector<ItemAmount>& items, Rewards& rewards) {
    rewards.rewardSoftCurrency = softCurrency;
    rewards.rewardHardCurrency = hardCurrency;
    AddCurrency(Database().softCurrency.id, softCurrency, rewards.updateCurrencies);
    AddCurrency(Database().hardCurrency.id, hardCurrency, rewards.updateCurrencies);
    // Each item is stored before the next is planned, so a second entry of the same kind finds the
    // room that the first one left.
    for (const ItemAmount& goods : items)
        for (const auto& stack : Give(goods, rewards))
            rewards.rewardItems.push_back(stack);
}

void Inventory::HelperUnlockItem(const std::string& dataId) {
    if (unlocked.contains(dataId))
        return;
    const PlayerUnlockItem unlock{.playerId = playerId, .dataId = dataId};
    // The set only covers this object's lifetime; the store is asked as well, so an unlock from an
    // earlier operation is not inserted twice.
    if (!store.Contains<PlayerUnlockItem>(unlock.Id()))
        store.Insert(unlock);
    unlocked.insert(dataId);
}

}  // namespace quarn

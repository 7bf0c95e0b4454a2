// Rewards that are paid without a request and an answer, so they update the caches themselves.
#include "core/definitions/game_database.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {

void LocalGameService::DoOpenHardCurrentRewerd(int value) {
    Grant([&](Inventory& inventory, InventoryChanges& changes) {
        inventory.AddCurrency(Database().hardCurrency.id, value, changes.updateCurrencies);
    });
}

void LocalGameService::DoOpenSoftCurrentRewerd(int value) {
    Grant([&](Inventory& inventory, InventoryChanges& changes) {
        inventory.AddCurrency(Database().softCurrency.id, value, changes.updateCurrencies);
    });
}

// Wraps the single item in a list, so one reward and several take the same path through `Grant`.
void LocalGameService::DoOpenItemRewerd(const LootBoxReward& reward) {
    DoOpenItemRewerd2({reward.rewardItem});
}

void LocalGameService::DoOpenItemRewerd2(const std::vector<ItemAmount>& rewards) {
    Grant([&](Inventory& inventory, InventoryChanges& changes) {
        for (const ItemAmount& goods : rewards)
            inventory.Give(goods, changes);
    });
}

// Pays the current player, as there are no credentials to check. Without one it throws before a
// transaction is begun.
void LocalGameService::Grant(const std::function<void(Inventory&, InventoryChanges&)>& give) {
    const auto player = Player::CurrentPlayer();
    if (!player)
        throw StoreError("a reward was granted while nobody is logged in");

    GrantTogether([&] {
        // `store` can be used here because `Transact` opens the save before it runs the work.
        Inventory inventory(*store, player->id);
        InventoryChanges changes;
        give(inventory, changes);
        // The caches change only after the commit, so a reward that was rolled back does not
        // appear in them. `changes` is captured by copy because the local one is gone by then.
        afterCommit.push_back([changes] {
            PlayerCurrency::SetDataRange(changes.updateCurrencies);
            PlayerItem::SetDataRange(changes.createItems);
            PlayerItem::SetDataRange(changes.updateItems);
        });
    });
}

// A grant made inside another joins the outer transaction, so all of them are saved or none is.
void LocalGameService::GrantTogether(const std::function<void()>& grants) {
    if (isGranting)
        return grants();

    isGranting = true;
    try {
        // `Transact` reports a failure by returning false, which is turned back into an exception
        // for the caller.
        if (!Transact(grants))
            throw StoreError("a reward could not be saved");
    } catch (...) {
        // Left set, the flag would make later grants run outside a transaction.
        isGranting = false;
        throw;
    }
    isGranting = false;
}

}  // namespace quarn

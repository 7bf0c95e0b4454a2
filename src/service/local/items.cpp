// Level-up, evolution and sale: what turns items into experience, a better item or gold.
#include <algorithm>
#include <unordered_set>

#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {
namespace {

struct Offer {
    std::shared_ptr<PlayerItem> stack;
    int count;  ///< No more than the stack holds.
};

/// Passes over whatever is not the player's to give up, the target itself, and an item that is named again.
std::vector<Offer> ChooseItems(Inventory& inventory, const ItemCounts& counts, bool (PlayerItem::*isSpare)() const,
                               const std::string& targetId = {}) {
    std::vector<Offer> offers;
    // Starting with the target's id makes its own insert below fail, which keeps an item from
    // being used up to improve itself.
    std::unordered_set<std::string> seen{targetId};
    for (const auto& [id, count] : counts) {
        const auto stack = inventory.FindItem(id);
        // The insert comes last, so an id is marked as seen only when its stack is really offered.
        // Asking for 10 from a stack of 4 offers 4.
        if (stack && count >= 0 && ((*stack).*isSpare)() && seen.insert(stack->id).second)
            offers.push_back({stack, std::min(count, stack->amount)});
    }
    return offers;
}

/// False when the offers fall short of the recipe.
bool TakeRecipe(const PlayerItem& item, const std::vector<Offer>& offers, Inventory::Plan& plan) {
    // `need` is a copy that is counted down. If 5 are needed and the offers hold 3 and 4, it takes
    // 3, then 2. Offers that the recipe has no use for are left alone.
    for (auto [dataId, need] : item.EvolveMaterials()) {
        for (const Offer& offer : offers) {
            if (need <= 0 || offer.stack->dataId != dataId)
                continue;
            const int taken = std::min(offer.count, need);
            need -= taken;
            Inventory::Take(offer.stack, taken, plan);
        }
        // The plan may be partly filled by now, so the caller has to drop it.
        if (need > 0)
            return false;
    }
    return true;
}

}  // namespace

void LocalGameService::DoLevelUpItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                                     OnFinish<ItemResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        Inventory inventory(*store, player.id);
        const auto item = inventory.FindItem(itemId);
        if (!item)
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA);

        // Materials are only planned here and written after the charge, so a player who cannot pay
        // loses none of them.
        Inventory::Plan plan;
        int units = 0, exp = 0;
        for (const auto& [material, count] : ChooseItems(inventory, materials, &PlayerItem::CanBeMaterial, item->id)) {
            units = SaturatingAdd(units, count);
            // The product is formed in 64 bits before it is limited. Three units worth 50 each add
            // 150 experience, and at a price of 20 per unit they cost 60.
            exp = Saturate(exp + std::int64_t{count} * material->RewardExp());
            Inventory::Take(material, count, plan);
        }

        ItemResult result;
        // The price per unit comes from the item as it was before this level-up, and it is charged
        // once for all units together.
        if (!inventory.Charge(Database().softCurrency.id, std::int64_t{units} * item->LevelUpPrice(),
                              result.updateCurrencies))
            return Failure<ItemResult>(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY);
        // The improved item goes to `updateItems`, so `Store` writes it as an existing record and
        // does not create one.
        plan.updateItems.push_back(item->CreateLevelUpItem(exp));
        inventory.Store(plan, result);
        return result;
    });
}

void LocalGameService::DoEvolveItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                                    OnFinish<ItemResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        Inventory inventory(*store, player.id);
        const std::string& gold = Database().softCurrency.id;
        const auto item = inventory.FindItem(itemId);
        if (!item)
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA);
        if (!item->CanEvolve())
            return Failure<ItemResult>(GameServiceErrorCode::CANNOT_EVOLVE);
        // The balance is tested before the materials, so a player short of both is told about the
        // currency. Nothing has been charged yet, and a failed recipe below costs nothing.
        if (inventory.GetCurrency(gold)->amount < item->EvolvePrice())
            return Failure<ItemResult>(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY);
        Inventory::Plan plan;
        if (!TakeRecipe(*item, ChooseItems(inventory, materials, &PlayerItem::CanBeMaterial, item->id), plan))
            return Failure<ItemResult>(GameServiceErrorCode::NOT_ENOUGH_ITEMS);

        ItemResult result;
        // The result needs no check, since the same balance was compared with the same price above
        // and nothing has spent from it since.
        inventory.Charge(gold, item->EvolvePrice(), result.updateCurrencies);
        plan.updateItems.push_back(item->CreateEvolveItem());
        inventory.Store(plan, result);
        return result;
    });
}

void LocalGameService::DoSellItems(const Credentials& login, const ItemCounts& items, OnFinish<ItemResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        Inventory inventory(*store, player.id);
        Inventory::Plan plan;
        int income = 0;
        // Items that may not be sold are passed over without an error, and the rest are still
        // sold. Selling 4 units at 25 each brings 100.
        for (const auto& [stack, count] : ChooseItems(inventory, items, &PlayerItem::CanSell)) {
            income = Saturate(income + std::int64_t{count} * stack->SellPrice());
            Inventory::Take(stack, count, plan);
        }

        ItemResult result;
        // Runs even when nothing was sold, so the answer lists the balance in any case.
        inventory.AddCurrency(Database().softCurrency.id, income, result.updateCurrencies);
        inventory.Store(plan, result);
        return result;
    });
}

}  // namespace quarn

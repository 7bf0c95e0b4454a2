/*
 * Logs the device's guest in on the given service and, inside the login's callback, rewrites the
 * save in one transaction: profile, goods, experience, stamina and cleared stages. The order
 * counts, since goods are rewarded before the pass that gives stored items their experience. The
 * research gold is set apart from the store.
 */
#include "monkey/rich_save.h"

#include "core/definitions/game_database.h"
#include "core/settings/game_manager.h"
#include "engine/platform/platform.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {
namespace {

void Enrich(RecordStore& store, Player& player, Dice& dice) {
    player.profileName = "Midas";
    player.exp = dice.Range(0, 200'000);
    player.arenaScore = dice.Range(0, 1000);
    store.Update(player);

    std::vector<ItemAmount> goods;
    // The stack is capped at 40 before it is multiplied: an item that stacks to 99 gives 80 on a
    // roll of 2.
    for (const BaseItem* item : Database().Items())
        goods.push_back({item, dice.Range(0, 3) * std::min(item->MaxStack(), 40)});
    Rewards given;
    // INT32_MAX leaves no room in a 32-bit int for further gains.
    const int wealth = dice.OneIn(4) ? INT32_MAX : 1'000'000;
    Inventory(store, player.id).Reward(wealth, wealth, goods, given);

    constexpr int experience[] = {0, 2000, 50'000, 100'000'000, 100'000'000};
    for (const auto& item : store.FindAll<PlayerItem>({})) {
        item->exp = dice.Pick(experience);
        store.Update(*item);
    }
    for (const auto& pool : store.FindAll<PlayerStamina>({})) {
        pool->amount = 999;
        store.Update(*pool);
    }
    for (const BaseStage* stage : Database().Stages())
        store.Insert(PlayerClearStage{.playerId = player.id, .dataId = stage->Id(), .bestRating = dice.Range(1, 4)});
}

}  // namespace

void MakeGuestRich(LocalGameService& service, Dice& dice) {
    service.GuestLogin(Platform::Current().DeviceId(), [&](const PlayerResult& login) {
        service.Store().InTransaction([&] { Enrich(service.Store(), *login.player, dice); });
    });
    GameManager::SetResearchGold(100'000);
}

}  // namespace quarn

// Opening loot boxes and the store's packages.
#include "core/definitions/game_database.h"
#include "core/settings/game_manager.h"
#include "core/stats/saturating.h"
#include "engine/platform/platform.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"
#include "service/local/stamina_pools.h"

namespace quarn {

void LocalGameService::DoOpenLootBox(const Credentials& login, const std::string& lootBoxDataId, int packIndex,
                                     OnFinish<ItemResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const LootBox* box = Database().LootBoxes().Find(lootBoxDataId);
        if (!box || box->lootboxPacks.empty())
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_LOOT_BOX_DATA);
        // Both kinds are remembered under `massageStr` in the device's settings. Once the key is
        // there, the answer is no failure but a result with only `isMassage` set.
        const bool isOneTime = box->isMassage || box->isCoupon;
        if (isOneTime && Prefs().Has(box->massageStr))
            return ItemResult{.isMassage = true};

        const auto& packs = box->lootboxPacks;
        // `std::ssize` is signed, so the comparison also holds for negative numbers: with three
        // packs, 2 opens the last one, while 3 and -1 open the first.
        const LootBoxPack& pack = packs[packIndex >= 0 && packIndex < std::ssize(packs) ? packIndex : 0];
        const bool costsHard = box->requirementType == LootBoxRequirementType::RequireHardCurrency;
        const std::string &soft = Database().softCurrency.id, &hard = Database().hardCurrency.id;
        Inventory inventory(*store, player.id);
        inventory.GetCurrency(costsHard ? soft : hard);  // Both balances exist from here on.
        ItemResult result;
        // The charge comes before every gift, because a refusal is committed too: at this point
        // nothing has been given that the player could keep without paying.
        if (!inventory.Charge(costsHard ? hard : soft, pack.price, result.updateCurrencies))
            return Failure<ItemResult>(costsHard ? GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY
                                                 : GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY);

        if (isOneTime)
            MarkClaimed(box->massageStr);
        GiveBoxStamina(player, *box, result);
        result.isResearch = box->Research > 0;
        // A draw without a reward is skipped and not repeated, so a pack can yield fewer items
        // than `openAmount`.
        for (int draw = 0; draw < pack.openAmount; ++draw)
            if (const LootBoxReward* reward = box->RandomReward())
                inventory.Give(reward->rewardItem, result);
        if (box->Research != 0)
            GiveResearchMaterial(box->Research);
        return result;
    });
}

void LocalGameService::GiveBoxStamina(const Player& player, const LootBox& box, ItemResult& result) {
    StaminaPools pools(*store, player, Timestamp());
    // The gift comes after the pools have recovered, which spares reading the stage's pool a second time.
    pools.UpdatePlayerStamina();
    // This runs for every box, also for one that gives no stamina, so the pool that goes on to the
    // cache is the recovered one.
    const auto stamina = pools.PlusPlayerStamina(Database().stageStamina, box.Stamina);

    // The back-end's setting matters only for a box with `isMassage`; a coupon box reports its
    // stamina whenever it gives some.
    result.isStamina = box.Stamina > 0 && (!box.isMassage || differences.messageBoxReportsStamina);
    // The new stamina goes out in the answer or straight to the cache, never both. The cache has
    // to wait for the commit, or a failed save would leave it showing stamina that was not stored.
    if (differences.boxAnswersStamina)
        result.stamina = stamina;
    else
        afterCommit.push_back([stamina] { PlayerStamina::SetData(stamina); });
}

void LocalGameService::GiveResearchMaterial(int amount) {
    // The balance is read when this runs and not when it is queued, so several gifts add up: from
    // 10, two gifts of 5 lead to 20.
    afterCommit.push_back(
        [amount] { GameManager::SetResearchGold(SaturatingAdd(GameManager::ResearchGold(), amount)); });
}

// Offline there is nobody to show a receipt to.
void LocalGameService::DoOpenIapPackage_iOS(const Credentials& login, const std::string& iapPackageDataId,
                                            const std::string&, OnFinish<ItemResult> onFinish) {
    DoOpenIAPPackage(login, iapPackageDataId, onFinish);
}

void LocalGameService::DoOpenIapPackage_Android(const Credentials& login, const std::string& iapPackageDataId,
                                                const std::string&, const std::string&, OnFinish<ItemResult> onFinish) {
    DoOpenIAPPackage(login, iapPackageDataId, onFinish);
}

void LocalGameService::DoOpenIAPPackage(const Credentials& login, const std::string& iapPackageDataId,
                                        const OnFinish<ItemResult>& onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const IapPackage* package = Database().IapPackages().Find(iapPackageDataId);
        if (!package)
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_IAP_PACKAGE_DATA);

        Rewards goods;
        // The temporary inventory lives until the end of this statement, and what it gave stays
        // behind in `goods`.
        Inventory(*store, player.id)
            .Reward(package->rewardSoftCurrency, package->rewardHardCurrency, package->rewardItems, goods);
        if (package->isLimited)
            MarkClaimed(package->limitedStr);
        // The empty braces leave the first part of the result at its defaults, and `goods` fills
        // the second.
        return ItemResult{{}, goods};
    });
}

// A claim belongs to the device, not to the player.
void LocalGameService::MarkClaimed(const std::string& settingsKey) {
    // The key is captured by value because this runs after the caller has returned. If the save
    // fails, it does not run, and the offer stays unclaimed.
    afterCommit.push_back([settingsKey] {
        // Only the presence of the key counts, as in the check of `DoOpenLootBox`, so a value that
        // is already there is left alone.
        if (!Prefs().Has(settingsKey))
            Prefs().WriteInt(settingsKey, 1);
        Prefs().Save();
    });
}

}  // namespace quarn

// How the service's answers are merged into the player caches.
#include "core/records/records.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

// Removal comes last, so an id that is both updated and deleted in one answer ends up removed.
void MergeItems(const InventoryChanges& changes) {
    PlayerItem::SetDataRange(changes.createItems);
    PlayerItem::SetDataRange(changes.updateItems);
    PlayerItem::RemoveDataRange(changes.deleteItemIds);
}

// Works for a result that has a player and updateCurrencies and converts to InventoryChanges;
// others do not compile. A failed result leaves the caches untouched.
template <class Result>
void MergeRewards(const Result& result) {
    if (!result.Success())
        return;
    Player::SetData(result.player);
    PlayerCurrency::SetDataRange(result.updateCurrencies);
    MergeItems(result);
}

// The element type of the list selects the cache: a list of pointers to Record goes to
// Record::SetDataRange. After a failure the cache keeps what it had.
template <class Record>
void MergeList(const ListResult<std::shared_ptr<Record>>& result) {
    if (result.Success())
        Record::SetDataRange(result.list);
}

}  // namespace

void GameInstance::OnGameServiceEarnAchievementResult(const EarnAchievementResult& result) {
    MergeRewards(result);
}

// Merges items alone; the player and the currencies are not touched, unlike with MergeRewards.
void GameInstance::OnGameServiceItemResult(const ItemResult& result) {
    if (result.Success())
        MergeItems(result);
}

void GameInstance::OnGameServiceStartStageResult(const StartStageResult& result) {
    if (result.Success())
        PlayerStamina::SetData(result.stamina);
}

// MergeRewards checks for success only on its own behalf, so the check is repeated before the
// cleared stage is stored.
void GameInstance::OnGameServiceFinishStageResult(const FinishStageResult& result) {
    MergeRewards(result);
    if (result.Success())
        PlayerClearStage::SetData(result.clearStage);
}

void GameInstance::OnGameServiceStartDuelResult(const StartDuelResult& result) {
    if (result.Success())
        PlayerStamina::SetData(result.stamina);
}

void GameInstance::OnGameServiceFinishDuelResult(const FinishDuelResult& result) {
    MergeRewards(result);
}

// Copies the name alone into the existing player, so its other fields stay, as does the object
// that others may hold. Without a current player or a player in the answer, nothing happens.
void GameInstance::OnGameServiceSetProfileNameResult(const PlayerResult& result) {
    if (const auto current = Player::CurrentPlayer(); current && result.Success() && result.player)
        current->profileName = result.player->profileName;
}

void GameInstance::OnGameServiceAchievementListResult(const AchievementListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceAuthListResult(const AuthListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceCurrencyListResult(const CurrencyListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceFormationListResult(const FormationListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceItemListResult(const ItemListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceStaminaListResult(const StaminaListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceUnlockItemListResult(const UnlockItemListResult& result) {
    MergeList(result);
}

void GameInstance::OnGameServiceClearStageListResult(const ClearStageListResult& result) {
    MergeList(result);
}

// Assigns the whole list instead of merging records, so a loot box that is no longer in the answer
// disappears. A failed answer keeps the earlier list.
void GameInstance::OnGameServiceAvailableLootBoxListResult(const AvailableLootBoxListResult& result) {
    if (result.Success())
        AvailableLootBoxes() = result.list;
}

// Replaced as a whole, like the loot boxes.
void GameInstance::OnGameServiceAvailableIapPackageListResult(const AvailableIapPackageListResult& result) {
    if (result.Success())
        AvailableIapPackages() = result.list;
}

}  // namespace quarn

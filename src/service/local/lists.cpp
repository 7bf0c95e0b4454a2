// The operations that only read: a player's records, and what the shop offers.
#include "core/definitions/game_database.h"
#include "service/local/local_game_service.h"

namespace quarn {

// `read` is a pointer to one of the store's list getters, and `Record` is deduced from it. The
// getter runs inside `Answer`, so only after the login check, and gets the id of the player found
// there, not one taken straight from the request.
template <class Record>
void LocalGameService::AnswerList(const Credentials& login,
                                  RecordStore::List<Record> (RecordStore::*read)(const std::string&),
                                  const OnList<Record>& onFinish) {
    Answer(login, onFinish,
           [&](Player& player) { return ListResult<std::shared_ptr<Record>>{.list = (*store.*read)(player.id)}; });
}

void LocalGameService::DoGetAuthList(const Credentials& login, OnFinish<AuthListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerAuths, [&](const AuthListResult& result) {
        // Passwords are blanked on the records that were read, before the caller sees them.
        // Nothing is written back, so the stored ones keep working.
        for (const auto& credential : result.list)
            credential->password.clear();
        onFinish(result);
    });
}

// This and the getters below differ only in the pointer they pass. A new list needs a store getter
// that takes a player id and returns a list of records.
void LocalGameService::DoGetItemList(const Credentials& login, OnFinish<ItemListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerItems, onFinish);
}

void LocalGameService::DoGetCurrencyList(const Credentials& login, OnFinish<CurrencyListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerCurrencies, onFinish);
}

void LocalGameService::DoGetStaminaList(const Credentials& login, OnFinish<StaminaListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerStaminas, onFinish);
}

void LocalGameService::DoGetFormationList(const Credentials& login, OnFinish<FormationListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerFormations, onFinish);
}

void LocalGameService::DoGetUnlockItemList(const Credentials& login, OnFinish<UnlockItemListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerUnlockItems, onFinish);
}

void LocalGameService::DoGetClearStageList(const Credentials& login, OnFinish<ClearStageListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerClearStages, onFinish);
}

void LocalGameService::DoGetAchievementList(const Credentials& login, OnFinish<AchievementListResult> onFinish) {
    AnswerList(login, &RecordStore::GetPlayerAchievements, onFinish);
}

// What can be opened is the same for every player, so this answers at once from the game's
// definitions. It needs neither a login nor a readable save.
void LocalGameService::DoGetAvailableLootBoxList(OnFinish<AvailableLootBoxListResult> onFinish) {
    onFinish({.list = Database().LootBoxes().Keys()});
}

// Also answered from the definitions alone. The list holds the keys, not the packages themselves.
void LocalGameService::DoGetAvailableIapPackageList(OnFinish<AvailableIapPackageListResult> onFinish) {
    onFinish({.list = Database().IapPackages().Keys()});
}

}  // namespace quarn

// The operations that only read: a player's records, what the shop offers, and friends, of which there are none
// offline.
#include "core/definitions/game_database.h"
#include "service/local/local_game_service.h"

namespace quarn {

template <class Record>
void LocalGameService::AnswerList(const Credentials& login,
                                  const OnFinish<ListResult<std::shared_ptr<Record>>>& onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        return ListResult<std::shared_ptr<Record>>{.list = store->FindAll<Record>({{"playerId", player.id}})};
    });
}

template <class Result>
void LocalGameService::AnswerEmpty(const Credentials& login, const OnFinish<Result>& onFinish) {
    Answer(login, onFinish, [](Player&) { return Result{}; });
}

void LocalGameService::DoGetAuthList(const Credentials& login, OnFinish<AuthListResult> onFinish) {
    AnswerList<PlayerAuth>(login, [&](const AuthListResult& result) {
        for (const auto& credential : result.list)
            credential->password.clear();
        onFinish(result);
    });
}

void LocalGameService::DoGetItemList(const Credentials& login, OnFinish<ItemListResult> onFinish) {
    AnswerList<PlayerItem>(login, onFinish);
}

void LocalGameService::DoGetCurrencyList(const Credentials& login, OnFinish<CurrencyListResult> onFinish) {
    AnswerList<PlayerCurrency>(login, onFinish);
}

void LocalGameService::DoGetStaminaList(const Credentials& login, OnFinish<StaminaListResult> onFinish) {
    AnswerList<PlayerStamina>(login, onFinish);
}

void LocalGameService::DoGetFormationList(const Credentials& login, OnFinish<FormationListResult> onFinish) {
    AnswerList<PlayerFormation>(login, onFinish);
}

void LocalGameService::DoGetUnlockItemList(const Credentials& login, OnFinish<UnlockItemListResult> onFinish) {
    AnswerList<PlayerUnlockItem>(login, onFinish);
}

void LocalGameService::DoGetClearStageList(const Credentials& login, OnFinish<ClearStageListResult> onFinish) {
    AnswerList<PlayerClearStage>(login, onFinish);
}

void LocalGameService::DoGetAchievementList(const Credentials& login, OnFinish<AchievementListResult> onFinish) {
    AnswerList<PlayerAchievement>(login, onFinish);
}

void LocalGameService::DoGetAvailableLootBoxList(OnFinish<AvailableLootBoxListResult> onFinish) {
    onFinish({.list = Database().LootBoxes().Keys()});
}

void LocalGameService::DoGetAvailableIapPackageList(OnFinish<AvailableIapPackageListResult> onFinish) {
    onFinish({.list = Database().IapPackages().Keys()});
}

void LocalGameService::DoGetFriendList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoGetFriendRequestList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFindUser(const Credentials& login, const std::string&, OnFinish<FriendListResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendRequest(const Credentials& login, const std::string&,
                                       OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendAccept(const Credentials& login, const std::string&,
                                      OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendDecline(const Credentials& login, const std::string&,
                                       OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

void LocalGameService::DoFriendDelete(const Credentials& login, const std::string&,
                                      OnFinish<GameServiceResult> onFinish) {
    AnswerEmpty(login, onFinish);
}

}  // namespace quarn

// Every call of the contract: its log label, whose login it carries, and the back-end's operation behind it.
#include "engine/platform/log.h"
#include "service/base_game_service.h"

namespace quarn {

template <class Result>
BaseGameService::OnFinish<Result> BaseGameService::HandleServiceCall(const char* label, OnSuccess<Result> onSuccess,
                                                                     OnError onError) {
    Log::Info(std::string("Call Service: ") + label);
    onServiceStart.Raise();
    return [this, logoutsBefore = logoutCount, onSuccess = std::move(onSuccess),
            onError = std::move(onError)](const Result& result) {
        // An answer for a player who has left must not reach the next one's caches, but the overlay still waits for it.
        if (logoutCount == logoutsBefore)
            HandleResult(result, onSuccess, onError);
        else
            onServiceFinish.Raise();
    };
}

template <class Result>
void BaseGameService::HandleResult(const Result& result, const OnSuccess<Result>& onSuccess, const OnError& onError) {
    onServiceFinish.Raise();
    if (result.Success() && onSuccess)
        onSuccess(result);
    else if (!result.Success() && onError)
        onError(result.error);
}

void BaseGameService::Register(const std::string& username, const std::string& password,
                               OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoRegister(username, password, HandleServiceCall("Register", onSuccess, onError));
}

void BaseGameService::Login(const std::string& username, const std::string& password, OnSuccess<PlayerResult> onSuccess,
                            OnError onError) {
    DoLogin(username, password, HandleServiceCall("Login", onSuccess, onError));
}

void BaseGameService::RegisterOrLogin(const std::string& username, const std::string& password,
                                      OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoRegisterOrLogin(username, password, HandleServiceCall("RegisterOrLogin", onSuccess, onError));
}

void BaseGameService::GuestLogin(const std::string& deviceId, OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoGuestLogin(deviceId, HandleServiceCall("GuestLogin", onSuccess, onError));
}

void BaseGameService::ValidateLoginToken(bool refreshToken, OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoValidateLoginToken({GetPrefsPlayerId(), GetPrefsLoginToken()}, refreshToken,
                         HandleServiceCall("ValidateLoginToken", onSuccess, onError));
}

void BaseGameService::SetProfileName(const std::string& profileName, OnSuccess<PlayerResult> onSuccess,
                                     OnError onError) {
    DoSetProfileName(CurrentCredentials(), profileName, HandleServiceCall("SetProfileName", onSuccess, onError));
}

void BaseGameService::LevelUpItem(const std::string& itemId, const ItemCounts& materials,
                                  OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoLevelUpItem(CurrentCredentials(), itemId, materials, HandleServiceCall("LevelUpItem", onSuccess, onError));
}

void BaseGameService::EvolveItem(const std::string& itemId, const ItemCounts& materials,
                                 OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoEvolveItem(CurrentCredentials(), itemId, materials, HandleServiceCall("EvolveItem", onSuccess, onError));
}

void BaseGameService::SellItems(const ItemCounts& items, OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoSellItems(CurrentCredentials(), items, HandleServiceCall("SellItems", onSuccess, onError));
}

void BaseGameService::EquipItem(const std::string& characterId, const std::string& equipmentId,
                                const std::string& equipPosition, OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoEquipItem(CurrentCredentials(), characterId, equipmentId, equipPosition,
                HandleServiceCall("EquipItem", onSuccess, onError));
}

void BaseGameService::UnEquipItem(const std::string& equipmentId, OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoUnEquipItem(CurrentCredentials(), equipmentId, HandleServiceCall("UnEquipItem", onSuccess, onError));
}

void BaseGameService::SelectFormation(const std::string& formationName, EFormationType formationType,
                                      OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoSelectFormation(CurrentCredentials(), formationName, formationType,
                      HandleServiceCall("SelectFormation", onSuccess, onError));
}

void BaseGameService::SetFormation(const std::string& characterId, const std::string& formationName, int position,
                                   OnSuccess<FormationListResult> onSuccess, OnError onError) {
    DoSetFormation(CurrentCredentials(), characterId, formationName, position,
                   HandleServiceCall("SetFormation", onSuccess, onError));
}

void BaseGameService::StartStage(const std::string& stageDataId, OnSuccess<StartStageResult> onSuccess,
                                 OnError onError) {
    DoStartStage(CurrentCredentials(), stageDataId, HandleServiceCall("StartStage", onSuccess, onError));
}

void BaseGameService::FinishStage(const std::string& session, EBattleResult battleResult, int deadCharacters,
                                  OnSuccess<FinishStageResult> onSuccess, OnError onError) {
    DoFinishStage(CurrentCredentials(), session, battleResult, deadCharacters,
                  HandleServiceCall("FinishStage", onSuccess, onError));
}

void BaseGameService::ReviveCharacters(OnSuccess<CurrencyResult> onSuccess, OnError onError) {
    DoReviveCharacters(CurrentCredentials(), HandleServiceCall("ReviveCharacters", onSuccess, onError));
}

void BaseGameService::StartDuel(const std::string& targetPlayerId, OnSuccess<StartDuelResult> onSuccess,
                                OnError onError) {
    DoStartDuel(CurrentCredentials(), targetPlayerId, HandleServiceCall("StartDuel", onSuccess, onError));
}

void BaseGameService::FinishDuel(const std::string& session, EBattleResult battleResult, int deadCharacters,
                                 OnSuccess<FinishDuelResult> onSuccess, OnError onError) {
    DoFinishDuel(CurrentCredentials(), session, battleResult, deadCharacters,
                 HandleServiceCall("FinishDuel", onSuccess, onError));
}

void BaseGameService::GetAuthList(OnSuccess<AuthListResult> onSuccess, OnError onError) {
    DoGetAuthList(CurrentCredentials(), HandleServiceCall("GetAuthList", onSuccess, onError));
}

void BaseGameService::GetItemList(OnSuccess<ItemListResult> onSuccess, OnError onError) {
    DoGetItemList(CurrentCredentials(), HandleServiceCall("GetItemList", onSuccess, onError));
}

void BaseGameService::GetCurrencyList(OnSuccess<CurrencyListResult> onSuccess, OnError onError) {
    DoGetCurrencyList(CurrentCredentials(), HandleServiceCall("GetCurrencyList", onSuccess, onError));
}

void BaseGameService::GetStaminaList(OnSuccess<StaminaListResult> onSuccess, OnError onError) {
    DoGetStaminaList(CurrentCredentials(), HandleServiceCall("GetStaminaList", onSuccess, onError));
}

void BaseGameService::GetFormationList(OnSuccess<FormationListResult> onSuccess, OnError onError) {
    DoGetFormationList(CurrentCredentials(), HandleServiceCall("GetFormationList", onSuccess, onError));
}

void BaseGameService::GetUnlockItemList(OnSuccess<UnlockItemListResult> onSuccess, OnError onError) {
    DoGetUnlockItemList(CurrentCredentials(), HandleServiceCall("GetUnlockItemList", onSuccess, onError));
}

void BaseGameService::GetClearStageList(OnSuccess<ClearStageListResult> onSuccess, OnError onError) {
    DoGetClearStageList(CurrentCredentials(), HandleServiceCall("GetClearStageList", onSuccess, onError));
}

void BaseGameService::GetAchievementList(OnSuccess<AchievementListResult> onSuccess, OnError onError) {
    DoGetAchievementList(CurrentCredentials(), HandleServiceCall("GetAchievementList", onSuccess, onError));
}

void BaseGameService::GetAvailableLootBoxList(OnSuccess<AvailableLootBoxListResult> onSuccess, OnError onError) {
    DoGetAvailableLootBoxList(HandleServiceCall("GetAvailableLootBoxList", onSuccess, onError));
}

void BaseGameService::GetAvailableIapPackageList(OnSuccess<AvailableIapPackageListResult> onSuccess, OnError onError) {
    DoGetAvailableIapPackageList(HandleServiceCall("GetAvailableIapPackageList", onSuccess, onError));
}

void BaseGameService::OpenLootBox(const std::string& lootBoxDataId, int packIndex, OnSuccess<ItemResult> onSuccess,
                                  OnError onError) {
    DoOpenLootBox(CurrentCredentials(), lootBoxDataId, packIndex, HandleServiceCall("OpenLootBox", onSuccess, onError));
}

void BaseGameService::OpenIapPackage_iOS(const std::string& iapPackageDataId, const std::string& receipt,
                                         OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoOpenIapPackage_iOS(CurrentCredentials(), iapPackageDataId, receipt,
                         HandleServiceCall("OpenIAPPackage_iOS", onSuccess, onError));
}

void BaseGameService::OpenIapPackage_Android(const std::string& iapPackageDataId, const std::string& data,
                                             const std::string& signature, OnSuccess<ItemResult> onSuccess,
                                             OnError onError) {
    DoOpenIapPackage_Android(CurrentCredentials(), iapPackageDataId, data, signature,
                             HandleServiceCall("DoOpenIAPPackage_Android", onSuccess, onError));
}

void BaseGameService::EarnAchievementReward(const std::string& achievementId,
                                            OnSuccess<EarnAchievementResult> onSuccess, OnError onError) {
    DoEarnAchievementReward(CurrentCredentials(), achievementId,
                            HandleServiceCall("EarnAchievementReward", onSuccess, onError));
}

void BaseGameService::GetHelperList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoGetHelperList(CurrentCredentials(), HandleServiceCall("GetRandomPlayerList", onSuccess, onError));
}

void BaseGameService::GetArenaOpponentList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoArenaGetOpponentList(CurrentCredentials(), HandleServiceCall("FindUser", onSuccess, onError));
}

void BaseGameService::GetFriendList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoGetFriendList(CurrentCredentials(), HandleServiceCall("GetFriendList", onSuccess, onError));
}

void BaseGameService::GetFriendRequestList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoGetFriendRequestList(CurrentCredentials(), HandleServiceCall("GetFriendRequestList", onSuccess, onError));
}

void BaseGameService::FindUser(const std::string& displayName, OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoFindUser(CurrentCredentials(), displayName, HandleServiceCall("FindUser", onSuccess, onError));
}

void BaseGameService::FriendRequest(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                    OnError onError) {
    DoFriendRequest(CurrentCredentials(), targetPlayerId, HandleServiceCall("SendFriendRequest", onSuccess, onError));
}

void BaseGameService::FriendAccept(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                   OnError onError) {
    DoFriendAccept(CurrentCredentials(), targetPlayerId, HandleServiceCall("SendFriendAccept", onSuccess, onError));
}

void BaseGameService::FriendDecline(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                    OnError onError) {
    DoFriendDecline(CurrentCredentials(), targetPlayerId, HandleServiceCall("SendFriendDecline", onSuccess, onError));
}

void BaseGameService::FriendDelete(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                   OnError onError) {
    DoFriendDelete(CurrentCredentials(), targetPlayerId, HandleServiceCall("SendFriendDelete", onSuccess, onError));
}

}  // namespace quarn

// Every call of the contract: its log label, whose login it carries, and the back-end's operation behind it.
#include "engine/platform/log.h"
#include "service/base_game_service.h"

namespace quarn {

template <class Result>
BaseGameService::OnFinish<Result> BaseGameService::BeginCall(const char* label, OnSuccess<Result> onSuccess,
                                                             OnError onError) {
    Log::Info(std::string("Call Service: ") + label);
    HandleServiceCall();
    return [this, logoutsBefore = logoutCount, onSuccess = std::move(onSuccess),
            onError = std::move(onError)](const Result& result) {
        // An answer for a player who has left must not reach the next one's caches, but the overlay still waits for it.
        if (logoutCount == logoutsBefore)
            HandleResult(result, onSuccess, onError);
        else
            onServiceFinish.Raise();
    };
}

void BaseGameService::Register(const std::string& username, const std::string& password,
                               OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoRegister(username, password, BeginCall("Register", onSuccess, onError));
}

void BaseGameService::Login(const std::string& username, const std::string& password, OnSuccess<PlayerResult> onSuccess,
                            OnError onError) {
    DoLogin(username, password, BeginCall("Login", onSuccess, onError));
}

void BaseGameService::RegisterOrLogin(const std::string& username, const std::string& password,
                                      OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoRegisterOrLogin(username, password, BeginCall("RegisterOrLogin", onSuccess, onError));
}

void BaseGameService::GuestLogin(const std::string& deviceId, OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoGuestLogin(deviceId, BeginCall("GuestLogin", onSuccess, onError));
}

void BaseGameService::ValidateLoginToken(bool refreshToken, OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoValidateLoginToken({GetPrefsPlayerId(), GetPrefsLoginToken()}, refreshToken,
                         BeginCall("ValidateLoginToken", onSuccess, onError));
}

void BaseGameService::SetProfileName(const std::string& profileName, OnSuccess<PlayerResult> onSuccess,
                                     OnError onError) {
    DoSetProfileName(CurrentCredentials(), profileName, BeginCall("SetProfileName", onSuccess, onError));
}

void BaseGameService::LevelUpItem(const std::string& itemId, const ItemCounts& materials,
                                  OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoLevelUpItem(CurrentCredentials(), itemId, materials, BeginCall("LevelUpItem", onSuccess, onError));
}

void BaseGameService::EvolveItem(const std::string& itemId, const ItemCounts& materials,
                                 OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoEvolveItem(CurrentCredentials(), itemId, materials, BeginCall("EvolveItem", onSuccess, onError));
}

void BaseGameService::SellItems(const ItemCounts& items, OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoSellItems(CurrentCredentials(), items, BeginCall("SellItems", onSuccess, onError));
}

void BaseGameService::EquipItem(const std::string& characterId, const std::string& equipmentId,
                                const std::string& equipPosition, OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoEquipItem(CurrentCredentials(), characterId, equipmentId, equipPosition,
                BeginCall("EquipItem", onSuccess, onError));
}

void BaseGameService::UnEquipItem(const std::string& equipmentId, OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoUnEquipItem(CurrentCredentials(), equipmentId, BeginCall("UnEquipItem", onSuccess, onError));
}

void BaseGameService::SelectFormation(const std::string& formationName, EFormationType formationType,
                                      OnSuccess<PlayerResult> onSuccess, OnError onError) {
    DoSelectFormation(CurrentCredentials(), formationName, formationType,
                      BeginCall("SelectFormation", onSuccess, onError));
}

void BaseGameService::SetFormation(const std::string& characterId, const std::string& formationName, int position,
                                   OnSuccess<FormationListResult> onSuccess, OnError onError) {
    DoSetFormation(CurrentCredentials(), characterId, formationName, position,
                   BeginCall("SetFormation", onSuccess, onError));
}

void BaseGameService::StartStage(const std::string& stageDataId, OnSuccess<StartStageResult> onSuccess,
                                 OnError onError) {
    DoStartStage(CurrentCredentials(), stageDataId, BeginCall("StartStage", onSuccess, onError));
}

void BaseGameService::FinishStage(const std::string& session, EBattleResult battleResult, int deadCharacters,
                                  OnSuccess<FinishStageResult> onSuccess, OnError onError) {
    DoFinishStage(CurrentCredentials(), session, battleResult, deadCharacters,
                  BeginCall("FinishStage", onSuccess, onError));
}

void BaseGameService::ReviveCharacters(OnSuccess<CurrencyResult> onSuccess, OnError onError) {
    DoReviveCharacters(CurrentCredentials(), BeginCall("ReviveCharacters", onSuccess, onError));
}

void BaseGameService::StartDuel(const std::string& targetPlayerId, OnSuccess<StartDuelResult> onSuccess,
                                OnError onError) {
    DoStartDuel(CurrentCredentials(), targetPlayerId, BeginCall("StartDuel", onSuccess, onError));
}

void BaseGameService::FinishDuel(const std::string& session, EBattleResult battleResult, int deadCharacters,
                                 OnSuccess<FinishDuelResult> onSuccess, OnError onError) {
    DoFinishDuel(CurrentCredentials(), session, battleResult, deadCharacters,
                 BeginCall("FinishDuel", onSuccess, onError));
}

void BaseGameService::GetAuthList(OnSuccess<AuthListResult> onSuccess, OnError onError) {
    DoGetAuthList(CurrentCredentials(), BeginCall("GetAuthList", onSuccess, onError));
}

void BaseGameService::GetItemList(OnSuccess<ItemListResult> onSuccess, OnError onError) {
    DoGetItemList(CurrentCredentials(), BeginCall("GetItemList", onSuccess, onError));
}

void BaseGameService::GetCurrencyList(OnSuccess<CurrencyListResult> onSuccess, OnError onError) {
    DoGetCurrencyList(CurrentCredentials(), BeginCall("GetCurrencyList", onSuccess, onError));
}

void BaseGameService::GetStaminaList(OnSuccess<StaminaListResult> onSuccess, OnError onError) {
    DoGetStaminaList(CurrentCredentials(), BeginCall("GetStaminaList", onSuccess, onError));
}

void BaseGameService::GetFormationList(OnSuccess<FormationListResult> onSuccess, OnError onError) {
    DoGetFormationList(CurrentCredentials(), BeginCall("GetFormationList", onSuccess, onError));
}

void BaseGameService::GetUnlockItemList(OnSuccess<UnlockItemListResult> onSuccess, OnError onError) {
    DoGetUnlockItemList(CurrentCredentials(), BeginCall("GetUnlockItemList", onSuccess, onError));
}

void BaseGameService::GetClearStageList(OnSuccess<ClearStageListResult> onSuccess, OnError onError) {
    DoGetClearStageList(CurrentCredentials(), BeginCall("GetClearStageList", onSuccess, onError));
}

void BaseGameService::GetAchievementList(OnSuccess<AchievementListResult> onSuccess, OnError onError) {
    DoGetAchievementList(CurrentCredentials(), BeginCall("GetAchievementList", onSuccess, onError));
}

void BaseGameService::GetAvailableLootBoxList(OnSuccess<AvailableLootBoxListResult> onSuccess, OnError onError) {
    DoGetAvailableLootBoxList(BeginCall("GetAvailableLootBoxList", onSuccess, onError));
}

void BaseGameService::GetAvailableIapPackageList(OnSuccess<AvailableIapPackageListResult> onSuccess, OnError onError) {
    DoGetAvailableIapPackageList(BeginCall("GetAvailableIapPackageList", onSuccess, onError));
}

void BaseGameService::OpenLootBox(const std::string& lootBoxDataId, int packIndex, OnSuccess<ItemResult> onSuccess,
                                  OnError onError) {
    DoOpenLootBox(CurrentCredentials(), lootBoxDataId, packIndex, BeginCall("OpenLootBox", onSuccess, onError));
}

void BaseGameService::OpenIapPackage_iOS(const std::string& iapPackageDataId, const std::string& receipt,
                                         OnSuccess<ItemResult> onSuccess, OnError onError) {
    DoOpenIapPackage_iOS(CurrentCredentials(), iapPackageDataId, receipt,
                         BeginCall("OpenIAPPackage_iOS", onSuccess, onError));
}

void BaseGameService::OpenIapPackage_Android(const std::string& iapPackageDataId, const std::string& data,
                                             const std::string& signature, OnSuccess<ItemResult> onSuccess,
                                             OnError onError) {
    DoOpenIapPackage_Android(CurrentCredentials(), iapPackageDataId, data, signature,
                             BeginCall("DoOpenIAPPackage_Android", onSuccess, onError));
}

void BaseGameService::EarnAchievementReward(const std::string& achievementId,
                                            OnSuccess<EarnAchievementResult> onSuccess, OnError onError) {
    DoEarnAchievementReward(CurrentCredentials(), achievementId,
                            BeginCall("EarnAchievementReward", onSuccess, onError));
}

void BaseGameService::GetHelperList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoGetHelperList(CurrentCredentials(), BeginCall("GetRandomPlayerList", onSuccess, onError));
}

void BaseGameService::GetArenaOpponentList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoArenaGetOpponentList(CurrentCredentials(), BeginCall("FindUser", onSuccess, onError));
}

void BaseGameService::GetFriendList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoGetFriendList(CurrentCredentials(), BeginCall("GetFriendList", onSuccess, onError));
}

void BaseGameService::GetFriendRequestList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoGetFriendRequestList(CurrentCredentials(), BeginCall("GetFriendRequestList", onSuccess, onError));
}

void BaseGameService::FindUser(const std::string& displayName, OnSuccess<FriendListResult> onSuccess, OnError onError) {
    DoFindUser(CurrentCredentials(), displayName, BeginCall("FindUser", onSuccess, onError));
}

void BaseGameService::FriendRequest(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                    OnError onError) {
    DoFriendRequest(CurrentCredentials(), targetPlayerId, BeginCall("SendFriendRequest", onSuccess, onError));
}

void BaseGameService::FriendAccept(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                   OnError onError) {
    DoFriendAccept(CurrentCredentials(), targetPlayerId, BeginCall("SendFriendAccept", onSuccess, onError));
}

void BaseGameService::FriendDecline(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                    OnError onError) {
    DoFriendDecline(CurrentCredentials(), targetPlayerId, BeginCall("SendFriendDecline", onSuccess, onError));
}

void BaseGameService::FriendDelete(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                   OnError onError) {
    DoFriendDelete(CurrentCredentials(), targetPlayerId, BeginCall("SendFriendDelete", onSuccess, onError));
}

}  // namespace quarn

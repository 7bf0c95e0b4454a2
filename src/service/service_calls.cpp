// Every call of the contract: its log label, whose login it carries, and the back-end's operation behind it. Each takes
// the login before it raises the start event, whose listeners may change the player.
#include "engine/platform/log.h"
#include "service/base_game_service.h"

namespace quarn {

void BaseGameService::LogCall(const char* label) {
    Log::Info(std::string("Call Service: ") + label);
}

// Callers keep the result in a local variable before they call `StartCall`. Nesting both calls in
// one argument list would not do, because C++ leaves the order in which arguments are evaluated
// open, and the start event could come first.
BaseGameService::Credentials BaseGameService::BeginCall(const char* label) {
    LogCall(label);
    return CurrentCredentials();
}

// Announces the call and wraps the caller's two callbacks into the one handler that the back-end
// invokes with its answer. `Result` is deduced from `onSuccess`. The handler holds `this`, so the
// service has to outlive its pending calls.
template <class Result>
BaseGameService::OnFinish<Result> BaseGameService::StartCall(OnSuccess<Result> onSuccess, OnError onError) {
    // Comes before the back-end's operation begins, so even a back-end that answers at once
    // finishes after the start was announced.
    HandleServiceCall();
    // `logoutsBefore` is a copy from the moment of the call, while the handler reads `logoutCount`
    // when the answer arrives. If the count was 2 at the start and is 3 by then, the answer is
    // dropped.
    return [this, logoutsBefore = logoutCount, onSuccess = std::move(onSuccess),
            onError = std::move(onError)](const Result& result) {
        // An answer for a player who has left must not reach the next one's caches, but the overlay still waits for it.
        if (logoutCount == logoutsBefore)
            HandleResult(result, onSuccess, onError);
        else
            onServiceFinish.Raise();
    };
}

// Uses `LogCall` instead of `BeginCall` because no login is sent along: what identifies the player
// is in the arguments. The other sign-in calls below do the same.
void BaseGameService::Register(const std::string& username, const std::string& password,
                               OnSuccess<PlayerResult> onSuccess, OnError onError) {
    LogCall("Register");
    DoRegister(username, password, StartCall(onSuccess, onError));
}

void BaseGameService::Login(const std::string& username, const std::string& password, OnSuccess<PlayerResult> onSuccess,
                            OnError onError) {
    LogCall("Login");
    DoLogin(username, password, StartCall(onSuccess, onError));
}

// One back-end operation rather than `Register` followed by `Login`, so the caller sees one start
// event and one answer.
void BaseGameService::RegisterOrLogin(const std::string& username, const std::string& password,
                                      OnSuccess<PlayerResult> onSuccess, OnError onError) {
    LogCall("RegisterOrLogin");
    DoRegisterOrLogin(username, password, StartCall(onSuccess, onError));
}

// The device id takes the place of a username and password.
void BaseGameService::GuestLogin(const std::string& deviceId, OnSuccess<PlayerResult> onSuccess, OnError onError) {
    LogCall("GuestLogin");
    DoGuestLogin(deviceId, StartCall(onSuccess, onError));
}

void BaseGameService::ValidateLoginToken(bool refreshToken, OnSuccess<PlayerResult> onSuccess, OnError onError) {
    LogCall("ValidateLoginToken");
    // Read from the saved preferences, not from the current player, so a login can be resumed
    // before a player is loaded.
    const Credentials remembered{GetPrefsPlayerId(), GetPrefsLoginToken()};
    DoValidateLoginToken(remembered, refreshToken, StartCall(onSuccess, onError));
}

// The name is passed on unchecked, even when empty. Refusing it is up to the back-end, whose error
// goes to `onError`.
void BaseGameService::SetProfileName(const std::string& profileName, OnSuccess<PlayerResult> onSuccess,
                                     OnError onError) {
    const Credentials login = BeginCall("SetProfileName");
    DoSetProfileName(login, profileName, StartCall(onSuccess, onError));
}

// Nothing is deducted here. The materials used up come back in the answer as updated items and
// deleted ids, and the caches follow from that.
void BaseGameService::LevelUpItem(const std::string& itemId, const ItemCounts& materials,
                                  OnSuccess<ItemResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("LevelUpItem");
    DoLevelUpItem(login, itemId, materials, StartCall(onSuccess, onError));
}

void BaseGameService::EvolveItem(const std::string& itemId, const ItemCounts& materials,
                                 OnSuccess<ItemResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("EvolveItem");
    DoEvolveItem(login, itemId, materials, StartCall(onSuccess, onError));
}

// The price is not worked out here; what the sale paid arrives in `updateCurrencies`.
void BaseGameService::SellItems(const ItemCounts& items, OnSuccess<ItemResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("SellItems");
    DoSellItems(login, items, StartCall(onSuccess, onError));
}

// Three strings in a row: exchanging the character and the equipment would compile without a
// warning.
void BaseGameService::EquipItem(const std::string& characterId, const std::string& equipmentId,
                                const std::string& equipPosition, OnSuccess<ItemResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("EquipItem");
    DoEquipItem(login, characterId, equipmentId, equipPosition, StartCall(onSuccess, onError));
}

// The wearer is not named, so the back-end has to find it from the equipment.
void BaseGameService::UnEquipItem(const std::string& equipmentId, OnSuccess<ItemResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("UnEquipItem");
    DoUnEquipItem(login, equipmentId, StartCall(onSuccess, onError));
}

// Answers with the player, because the selection is kept there: one field for the normal formation
// and one for the arena.
void BaseGameService::SelectFormation(const std::string& formationName, EFormationType formationType,
                                      OnSuccess<PlayerResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("SelectFormation");
    DoSelectFormation(login, formationName, formationType, StartCall(onSuccess, onError));
}

// The answer is a list, so one placement can report several changed slots.
void BaseGameService::SetFormation(const std::string& characterId, const std::string& formationName, int position,
                                   OnSuccess<FormationListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("SetFormation");
    DoSetFormation(login, characterId, formationName, position, StartCall(onSuccess, onError));
}

// The answer carries the session that `FinishStage` has to hand back, so the caller must keep it
// for the length of the battle.
void BaseGameService::StartStage(const std::string& stageDataId, OnSuccess<StartStageResult> onSuccess,
                                 OnError onError) {
    const Credentials login = BeginCall("StartStage");
    DoStartStage(login, stageDataId, StartCall(onSuccess, onError));
}

// Worth calling after a loss as well: the local service ends the battle for both results, though
// it pays only for a win. `deadCharacters` goes into the rating.
void BaseGameService::FinishStage(const std::string& session, EBattleResult battleResult, int deadCharacters,
                                  OnSuccess<FinishStageResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("FinishStage");
    DoFinishStage(login, session, battleResult, deadCharacters, StartCall(onSuccess, onError));
}

// Takes no session. The local service charges a fixed price in hard currency, and a player who
// cannot pay gets an error instead of changed currencies.
void BaseGameService::ReviveCharacters(OnSuccess<CurrencyResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("ReviveCharacters");
    DoReviveCharacters(login, StartCall(onSuccess, onError));
}

// The opponent's characters come with the session, so the fight can be set up without a second
// call.
void BaseGameService::StartDuel(const std::string& targetPlayerId, OnSuccess<StartDuelResult> onSuccess,
                                OnError onError) {
    const Credentials login = BeginCall("StartDuel");
    DoStartDuel(login, targetPlayerId, StartCall(onSuccess, onError));
}

// Expects the session from `StartDuel`. Sessions are not interchangeable: the local `FinishStage`
// looks for a stage battle and refuses others.
void BaseGameService::FinishDuel(const std::string& session, EBattleResult battleResult, int deadCharacters,
                                 OnSuccess<FinishDuelResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("FinishDuel");
    DoFinishDuel(login, session, battleResult, deadCharacters, StartCall(onSuccess, onError));
}

// This and the list calls after it are separate service calls, each with its own start event and
// answer. Loading several lists together therefore announces several calls, whose answers need not
// arrive in the order they were asked for.
void BaseGameService::GetAuthList(OnSuccess<AuthListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetAuthList");
    DoGetAuthList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetItemList(OnSuccess<ItemListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetItemList");
    DoGetItemList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetCurrencyList(OnSuccess<CurrencyListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetCurrencyList");
    DoGetCurrencyList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetStaminaList(OnSuccess<StaminaListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetStaminaList");
    DoGetStaminaList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetFormationList(OnSuccess<FormationListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetFormationList");
    DoGetFormationList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetUnlockItemList(OnSuccess<UnlockItemListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetUnlockItemList");
    DoGetUnlockItemList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetClearStageList(OnSuccess<ClearStageListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetClearStageList");
    DoGetClearStageList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetAchievementList(OnSuccess<AchievementListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetAchievementList");
    DoGetAchievementList(login, StartCall(onSuccess, onError));
}

// No login is taken or sent, so the answer cannot depend on the player. It lists ids, not whole
// definitions. The same goes for the packages below.
void BaseGameService::GetAvailableLootBoxList(OnSuccess<AvailableLootBoxListResult> onSuccess, OnError onError) {
    LogCall("GetAvailableLootBoxList");
    DoGetAvailableLootBoxList(StartCall(onSuccess, onError));
}

void BaseGameService::GetAvailableIapPackageList(OnSuccess<AvailableIapPackageListResult> onSuccess, OnError onError) {
    LogCall("GetAvailableIapPackageList");
    DoGetAvailableIapPackageList(StartCall(onSuccess, onError));
}

// An answer without an error may still bring no items: `isMassage` marks a one-time box that was
// claimed before. Callers should look at the flags before they show a reward.
void BaseGameService::OpenLootBox(const std::string& lootBoxDataId, int packIndex, OnSuccess<ItemResult> onSuccess,
                                  OnError onError) {
    const Credentials login = BeginCall("OpenLootBox");
    DoOpenLootBox(login, lootBoxDataId, packIndex, StartCall(onSuccess, onError));
}

// Separate from the Android call because the proof of purchase differs: a single receipt here, a
// text and its signature there.
void BaseGameService::OpenIapPackage_iOS(const std::string& iapPackageDataId, const std::string& receipt,
                                         OnSuccess<ItemResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("OpenIAPPackage_iOS");
    DoOpenIapPackage_iOS(login, iapPackageDataId, receipt, StartCall(onSuccess, onError));
}

// `data` has to be passed on exactly as the store delivered it. A signature covers the exact text,
// so even changed spacing would make the check fail.
void BaseGameService::OpenIapPackage_Android(const std::string& iapPackageDataId, const std::string& data,
                                             const std::string& signature, OnSuccess<ItemResult> onSuccess,
                                             OnError onError) {
    const Credentials login = BeginCall("DoOpenIAPPackage_Android");
    DoOpenIapPackage_Android(login, iapPackageDataId, data, signature, StartCall(onSuccess, onError));
}

// The answer holds both the player and the rewards, so experience, currencies and items can be
// updated from one call.
void BaseGameService::EarnAchievementReward(const std::string& achievementId,
                                            OnSuccess<EarnAchievementResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("EarnAchievementReward");
    DoEarnAchievementReward(login, achievementId, StartCall(onSuccess, onError));
}

void BaseGameService::GetHelperList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    // The log shows this call under a different name from the method, which matters when searching
    // it.
    const Credentials login = BeginCall("GetRandomPlayerList");
    DoGetHelperList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetArenaOpponentList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("FindUser");
    DoArenaGetOpponentList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetFriendList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetFriendList");
    DoGetFriendList(login, StartCall(onSuccess, onError));
}

void BaseGameService::GetFriendRequestList(OnSuccess<FriendListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("GetFriendRequestList");
    DoGetFriendRequestList(login, StartCall(onSuccess, onError));
}

// Answers with a list, so callers have to cope with no match and with several.
void BaseGameService::FindUser(const std::string& displayName, OnSuccess<FriendListResult> onSuccess, OnError onError) {
    const Credentials login = BeginCall("FindUser");
    DoFindUser(login, displayName, StartCall(onSuccess, onError));
}

// The answer says whether it worked and carries no changed list. To show the new state, the caller
// fetches the friend or request list again. This also holds for accepting, declining and deleting.
void BaseGameService::FriendRequest(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                    OnError onError) {
    const Credentials login = BeginCall("SendFriendRequest");
    DoFriendRequest(login, targetPlayerId, StartCall(onSuccess, onError));
}

// `targetPlayerId` is the other player; the accepting side is the one the login names.
void BaseGameService::FriendAccept(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                   OnError onError) {
    const Credentials login = BeginCall("SendFriendAccept");
    DoFriendAccept(login, targetPlayerId, StartCall(onSuccess, onError));
}

void BaseGameService::FriendDecline(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                    OnError onError) {
    const Credentials login = BeginCall("SendFriendDecline");
    DoFriendDecline(login, targetPlayerId, StartCall(onSuccess, onError));
}

void BaseGameService::FriendDelete(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess,
                                   OnError onError) {
    const Credentials login = BeginCall("SendFriendDelete");
    DoFriendDelete(login, targetPlayerId, StartCall(onSuccess, onError));
}

}  // namespace quarn

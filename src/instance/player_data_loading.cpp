// The game instance's way from a login to the manage scene.
#include "core/records/player.h"
#include "core/text/language_manager.h"
#include "core/ui_library/ui_input_dialog.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

/// Nothing but white space, which includes the no-break space and the wide one that a Korean keyboard can type.
bool IsBlank(std::string text) {
    // Both characters take more than one byte in UTF-8, so each is removed as a whole string. The
    // search below compares single bytes and could not name them.
    for (const char* space : {"\u00A0", "\u3000"})
        text = ReplaceAll(std::move(text), space, "");
    // An empty text gives npos too, so a missing name counts as blank, just like one made of
    // spaces, while " a" does not.
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

// The token login and the login form both end here. A failed result changes nothing, and a usable
// one leads to the name dialog or straight to loading the lists.
void GameInstance::OnGameServiceLogin(const PlayerResult& result) {
    if (!result.Success())
        return;
    // A success without a player gives nothing to go on with, so the error gets the logout as its
    // callback, which leads back to the login scene.
    if (!result.player) {
        OnGameServiceError(GameServiceErrorCode::INVALID_PLAYER_DATA, TiedTo(this, &GameInstance::OnGameServiceLogout));
        return;
    }

    // This has to come before the name step, because OnGameServiceSetProfileNameResult writes the
    // new name into the current player and does nothing when there is none.
    Player::SetCurrentPlayer(result.player);
    if (isRememberLogin)
        gameService->SetPrefsLogin(result.player->id, result.player->loginToken);

    // With a blank name the lists are not requested yet. OnSetProfileNameSuccess does that once
    // the service has accepted a name.
    if (IsBlank(result.player->profileName))
        SetProfileName();
    else
        GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
}

// Clears the marks so that the lists of this player do not count towards the next load.
void GameInstance::OnGameServiceLogout() {
    loadedLists.reset();
    LoadLoginScene();
}

void GameInstance::SetProfileName() {
    ShowProfileNameInputDialog(TiedTo(this, &GameInstance::OnSetProfileNameSuccess),
                               TiedTo(this, [this](const std::string& error) {
                                   // The error gets this same method as its callback, so the
                                   // dialog can open again for another try.
                                   OnGameServiceError(error, TiedTo(this, &GameInstance::SetProfileName));
                               }));
}

void GameInstance::ShowProfileNameInputDialog(BaseGameService::OnSuccess<PlayerResult> onSuccess,
                                              BaseGameService::OnError onError) {
    // The text is read when this runs, not when the dialog opens, as nothing has been typed by
    // then. The callbacks are captured by value because this method has returned long before.
    const auto send = [this, onSuccess, onError] {
        gameService->SetProfileName(inputDialog->InputContent(), onSuccess, onError);
    };
    ShowInputDialog(LanguageManager::GetText(GameText::TITLE_PROFILE_NAME_DIALOG),
                    LanguageManager::GetText(GameText::CONTENT_PROFILE_NAME_DIALOG), TiedTo(this, send));
    if (inputDialog)
        inputDialog->SetInputPlaceHolder(LanguageManager::GetText(GameText::PLACE_HOLDER_PROFILE_NAME));
}

// The name goes into the current player first, so it is in place when the last list triggers the
// scene change.
void GameInstance::OnSetProfileNameSuccess(const PlayerResult& result) {
    OnGameServiceSetProfileNameResult(result);
    GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
}

// Sends the requests without waiting in between. The answers may come in any order, and the one
// that completes the set changes the scene, so the target is stored before the first request.
void GameInstance::GetAllPlayerData(LoadAllPlayerDataState state) {
    loadAllPlayerDataState = state;
    // RequestList clears just its own mark. On a second load, with all marks still set, an auth
    // list answered within its own call would complete the set before the other lists were even
    // requested.
    loadedLists.reset();

    GetAuthList();
    GetCurrencyList();
    GetFormationList();
    GetItemList();
    GetStaminaList();
    GetUnlockItemList();
    GetClearStageList();
    GetAvailableLootBoxList();
    GetAvailableIAPPackageList();
}

// Sends one list request and can repeat it: the error callback carries the same three arguments,
// so a retry asks for the failed list alone and the marks of the others stay.
template <class Result>
void GameInstance::RequestList(PlayerList flag, ListCall<Result> call, void (GameInstance::*onSuccess)(const Result&)) {
    const auto onError = [=, this](const std::string& error) {
        OnGameServiceError(error, TiedTo(this, [=, this] { RequestList(flag, call, onSuccess); }));
    };
    // Cleared before the call, since an answer given within the call sets the mark and clearing it
    // afterwards would lose that.
    loadedLists.reset(flag);
    (*gameService.*call)(TiedTo(this, onSuccess), TiedTo(this, onError));
}

void GameInstance::GetAuthList() {
    RequestList(isPlayerAuthListLoaded, &BaseGameService::GetAuthList, &GameInstance::OnGetAuthListSuccess);
}

// Merging comes before marking, here and in the other list handlers: the last mark changes the
// scene at once, and the data must be in the caches by then.
void GameInstance::OnGetAuthListSuccess(const AuthListResult& result) {
    OnGameServiceAuthListResult(result);
    MarkLoaded(isPlayerAuthListLoaded);
}

void GameInstance::GetCurrencyList() {
    RequestList(isPlayerCurrencyListLoaded, &BaseGameService::GetCurrencyList, &GameInstance::OnGetCurrencyListSuccess);
}

void GameInstance::OnGetCurrencyListSuccess(const CurrencyListResult& result) {
    OnGameServiceCurrencyListResult(result);
    MarkLoaded(isPlayerCurrencyListLoaded);
}

void GameInstance::GetFormationList() {
    RequestList(isPlayerFormationListLoaded, &BaseGameService::GetFormationList,
                &GameInstance::OnGetFormationListSuccess);
}

void GameInstance::OnGetFormationListSuccess(const FormationListResult& result) {
    OnGameServiceFormationListResult(result);
    MarkLoaded(isPlayerFormationListLoaded);
}

void GameInstance::GetItemList() {
    RequestList(isPlayerItemListLoaded, &BaseGameService::GetItemList, &GameInstance::OnGetItemListSuccess);
}

void GameInstance::OnGetItemListSuccess(const ItemListResult& result) {
    OnGameServiceItemListResult(result);
    MarkLoaded(isPlayerItemListLoaded);
}

void GameInstance::GetStaminaList() {
    RequestList(isPlayerStaminaListLoaded, &BaseGameService::GetStaminaList, &GameInstance::OnGetStaminaListSuccess);
}

void GameInstance::OnGetStaminaListSuccess(const StaminaListResult& result) {
    OnGameServiceStaminaListResult(result);
    MarkLoaded(isPlayerStaminaListLoaded);
}

void GameInstance::GetUnlockItemList() {
    RequestList(isPlayerUnlockItemListLoaded, &BaseGameService::GetUnlockItemList,
                &GameInstance::OnGetUnlockItemListSuccess);
}

void GameInstance::OnGetUnlockItemListSuccess(const UnlockItemListResult& result) {
    OnGameServiceUnlockItemListResult(result);
    MarkLoaded(isPlayerUnlockItemListLoaded);
}

void GameInstance::GetClearStageList() {
    RequestList(isPlayerClearStageListLoaded, &BaseGameService::GetClearStageList,
                &GameInstance::OnGetClearStageListSuccess);
}

void GameInstance::OnGetClearStageListSuccess(const ClearStageListResult& result) {
    OnGameServiceClearStageListResult(result);
    MarkLoaded(isPlayerClearStageListLoaded);
}

void GameInstance::GetAvailableLootBoxList() {
    RequestList(isAvailableLootBoxListLoaded, &BaseGameService::GetAvailableLootBoxList,
                &GameInstance::OnGetAvailableLootBoxListSuccess);
}

void GameInstance::OnGetAvailableLootBoxListSuccess(const AvailableLootBoxListResult& result) {
    OnGameServiceAvailableLootBoxListResult(result);
    MarkLoaded(isAvailableLootBoxListLoaded);
}

void GameInstance::GetAvailableIAPPackageList() {
    RequestList(isAvailableIapPackageListLoaded, &BaseGameService::GetAvailableIapPackageList,
                &GameInstance::OnGetAvailableIAPPackageListSuccess);
}

void GameInstance::OnGetAvailableIAPPackageListSuccess(const AvailableIapPackageListResult& result) {
    OnGameServiceAvailableIapPackageListResult(result);
    MarkLoaded(isAvailableIapPackageListLoaded);
}

void GameInstance::MarkLoaded(PlayerList flag) {
    loadedLists.set(flag);
    ValidatePlayerData();
}

// Runs after each list that arrives and returns while at least one mark is missing, so no handler
// needs to know whether it is the last.
void GameInstance::ValidatePlayerData() {
    if (!loadedLists.all())
        return;

    // Waits for the full set, which includes the available packages, and still comes before the
    // scene change.
    SetupPurchasing();
    if (loadAllPlayerDataState == LoadAllPlayerDataState::GoToManageScene)
        LoadManageScene();
    else
        LoadBattleScene();
}

}  // namespace quarn

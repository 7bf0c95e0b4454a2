// The game instance's way from a login to the manage scene.
#include "core/records/player.h"
#include "core/text/language_manager.h"
#include "core/ui_library/ui_input_dialog.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

/// Nothing but white space, which includes the no-break space and the wide one that a Korean keyboard can type.
bool IsBlank(std::string text) {
    for (const char* space : {"\u00A0", "\u3000"})
        text = ReplaceAll(std::move(text), space, "");
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void GameInstance::OnGameServiceLogin(const PlayerResult& result) {
    if (!result.Success())
        return;
    if (!result.player) {
        OnGameServiceError(GameServiceErrorCode::INVALID_PLAYER_DATA, TiedTo(this, &GameInstance::OnGameServiceLogout));
        return;
    }

    Player::SetCurrentPlayer(result.player);
    if (isRememberLogin)
        gameService->SetPrefsLogin(result.player->id, result.player->loginToken);

    if (IsBlank(result.player->profileName))
        SetProfileName();
    else
        GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
}

void GameInstance::OnGameServiceLogout() {
    loadedLists.reset();
    LoadLoginScene();
}

void GameInstance::SetProfileName() {
    ShowProfileNameInputDialog(TiedTo(this, &GameInstance::OnSetProfileNameSuccess),
                               TiedTo(this, [this](const std::string& error) {
                                   OnGameServiceError(error, TiedTo(this, &GameInstance::SetProfileName));
                               }));
}

void GameInstance::ShowProfileNameInputDialog(BaseGameService::OnSuccess<PlayerResult> onSuccess,
                                              BaseGameService::OnError onError) {
    const auto send = [this, onSuccess, onError] {
        gameService->SetProfileName(inputDialog->InputContent(), onSuccess, onError);
    };
    ShowInputDialog(LanguageManager::GetText(GameText::TITLE_PROFILE_NAME_DIALOG),
                    LanguageManager::GetText(GameText::CONTENT_PROFILE_NAME_DIALOG), TiedTo(this, send));
    if (inputDialog)
        inputDialog->SetInputPlaceHolder(LanguageManager::GetText(GameText::PLACE_HOLDER_PROFILE_NAME));
}

void GameInstance::OnSetProfileNameSuccess(const PlayerResult& result) {
    OnGameServiceSetProfileNameResult(result);
    GetAllPlayerData(LoadAllPlayerDataState::GoToManageScene);
}

void GameInstance::GetAllPlayerData(LoadAllPlayerDataState state) {
    loadAllPlayerDataState = state;
    loadedLists.reset();

    RequestList(0, &BaseGameService::GetAuthList, &OnGameServiceAuthListResult);
    RequestList(1, &BaseGameService::GetCurrencyList, &OnGameServiceCurrencyListResult);
    RequestList(2, &BaseGameService::GetFormationList, &OnGameServiceFormationListResult);
    RequestList(3, &BaseGameService::GetItemList, &OnGameServiceItemListResult);
    RequestList(4, &BaseGameService::GetStaminaList, &OnGameServiceStaminaListResult);
    RequestList(5, &BaseGameService::GetUnlockItemList, &OnGameServiceUnlockItemListResult);
    RequestList(6, &BaseGameService::GetClearStageList, &OnGameServiceClearStageListResult);
    RequestList(7, &BaseGameService::GetAvailableLootBoxList, &OnGameServiceAvailableLootBoxListResult);
    RequestList(8, &BaseGameService::GetAvailableIapPackageList, &OnGameServiceAvailableIapPackageListResult);
}

template <class Result>
void GameInstance::RequestList(std::size_t index, ListCall<Result> call, void (*apply)(const Result&)) {
    const auto onSuccess = [=, this](const Result& result) {
        apply(result);
        loadedLists.set(index);
        ValidatePlayerData();
    };
    const auto onError = [=, this](const std::string& error) {
        OnGameServiceError(error, TiedTo(this, [=, this] { RequestList(index, call, apply); }));
    };

    loadedLists.reset(index);
    (*gameService.*call)(TiedTo(this, onSuccess), TiedTo(this, onError));
}

void GameInstance::ValidatePlayerData() {
    if (!loadedLists.all())
        return;

    SetupPurchasing();
    if (loadAllPlayerDataState == LoadAllPlayerDataState::GoToManageScene)
        LoadManageScene();
    else
        LoadBattleScene();
}

}  // namespace quarn

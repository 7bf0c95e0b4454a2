/*
 * Sets up the one instance that lasts across scenes, and gives the game its shared dialogs,
 * loading overlay and error reports. OnCreate has to run first: it claims the singleton, registers
 * the database, subscribes to the service and the message dialog, and then loads the login scene.
 * The service's start and finish events drive a counter behind the overlay. Errors go into a queue
 * from which ShowError takes one at a time, both when an error arrives and when the message dialog
 * is hidden.
 */
#include "instance/game_instance.h"

#include "core/definitions/game_database.h"
#include "core/records/player.h"
#include "core/text/language_manager.h"
#include "core/ui_library/ui_input_dialog.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"
#include "instance/item_list_view.h"

namespace quarn {
namespace {

// Kept for the whole run and apart from any instance, so that the static accessors can hand it
// out.
struct InstanceState {
    Ref<GameInstance> singleton;
    std::vector<std::string> availableLootBoxes;
    std::vector<std::string> availableIapPackages;
};

// Warns at each use, not just the first, and lets the caller skip a reference that content has
// left empty.
bool IsSet(const AnyRef& reference, const std::string& label) {
    if (!reference)
        Log::Warning("`" + label + "` has not been set");
    return static_cast<bool>(reference);
}

void OpenUnlessVisible(UIMessageDialog& dialog, UIMessageDialog::Data data) {
    // Leaves before anything is changed, so the dialog on screen keeps its text and its actions.
    if (dialog.IsVisible())
        return;
    dialog.SetData(data);
    // The actions are moved out only now, because SetData above needs the data whole.
    dialog.actionYes = std::move(data.actionYes);
    dialog.actionNo = std::move(data.actionNo);
    dialog.actionCancel = std::move(data.actionCancel);
    dialog.Show();
}

}  // namespace

void GameInstance::Describe(Schema<GameInstance>& schema) {
    schema.Field("gameDatabase", &GameInstance::gameDatabase);
    schema.Field("gameplayRule", &GameInstance::gameplayRule);
    schema.Field("messageDialog", &GameInstance::messageDialog);
    schema.Field("inputDialog", &GameInstance::inputDialog);
    schema.Field("rewardItemsDialog", &GameInstance::rewardItemsDialog);
    schema.Field("loadingObject", &GameInstance::loadingObject);
    schema.Field("loginScene", &GameInstance::loginScene);
    schema.Field("manageScene", &GameInstance::manageScene);
    schema.Field("battleScene", &GameInstance::battleScene);
    schema.Field("isRememberLogin", &GameInstance::isRememberLogin);
    schema.Field("eventShowError", &GameInstance::eventShowError);
    schema.Check([](const GameInstance& self) -> std::string {
        // ShowRewardItemsDialog casts this widget to a reference, which throws std::bad_cast for
        // any other kind. An empty field passes, since that method tests for it.
        if (self.rewardItemsDialog && !dynamic_cast<ItemListView*>(self.rewardItemsDialog.Get()))
            return "'rewardItemsDialog' is not a list of item cards";
        return {};
    });
}

void GameInstance::OnCreate() {
    // A scene that carries this component again would make a second instance. The newcomer removes
    // itself and returns before it subscribes to anything or loads a scene.
    if (Singleton()) {
        Self().Destroy();
        return;
    }
    RunWide<InstanceState>().singleton = this;
    Self().KeepAcrossScenes();

    if (gameDatabase)
        UseDatabase(*gameDatabase);
    else
        Log::Error("`Game Database` has not been set");

    gameService = Self().Get<BaseGameService>();
    if (gameService) {
        gameService->onServiceStart.Add(this, &GameInstance::OnGameServiceStart);
        gameService->onServiceFinish.Add(this, &GameInstance::OnGameServiceFinish);
    } else {
        Log::Error("`Game Service` component has not been attacted");
    }

    // Besides giving a hidden start, these calls log a warning for each of the four references
    // that is not set.
    HideMessageDialog();
    HideInputDialog();
    HideRewardItemsDialog();
    HideLoading();
    if (messageDialog)
        messageDialog->eventHide.Add(this, &GameInstance::ShowError);
    LoadLoginScene();
}

void GameInstance::OnStart() {
    // Sent under the vague code on purpose: OnGameServiceError replaces that code's text with the
    // service's own description.
    if (gameService && !gameService->SaveProblem().empty())
        OnGameServiceError(GameServiceErrorCode::UNKNOW);
}

Ref<GameInstance> GameInstance::Singleton() {
    return RunWide<InstanceState>().singleton;
}

const GameDatabase& GameInstance::GameDatabase() {
    return Database();
}

// Callers need an instance whose OnCreate has found a service.
BaseGameService& GameInstance::GameService() {
    return *Singleton()->gameService;
}

std::vector<std::string>& GameInstance::AvailableLootBoxes() {
    return RunWide<InstanceState>().availableLootBoxes;
}

std::vector<std::string>& GameInstance::AvailableIapPackages() {
    return RunWide<InstanceState>().availableIapPackages;
}

void GameInstance::LoadSceneIfNotLoaded(const std::string& sceneName, bool loadIfNotLoaded) {
    // The load is skipped in one case only: the flag is set and the scene is already showing.
    if (World::Current().SceneName() != sceneName || !loadIfNotLoaded)
        World::Current().LoadScene(sceneName);
}

void GameInstance::ShowLoading() {
    if (!IsSet(loadingObject, "Loading Object"))
        return;
    ++countLoading;
    loadingObject->SetActive(true);
}

void GameInstance::HideLoading() {
    // After two shows the first hide leaves 1 and the overlay stays; the second reaches 0 and
    // hides it. Without an overlay neither method touches the counter.
    if (!IsSet(loadingObject, "Loading Object") || --countLoading > 0)
        return;
    // A hide without a show, like the one in OnCreate, takes the counter to -1. Resetting it keeps
    // the next show from being cancelled out.
    countLoading = 0;
    loadingObject->SetActive(false);
}

void GameInstance::ShowMessageDialog(const std::string& title, const std::string& content, Action actionYes,
                                     Action actionNo, Action actionCancel) {
    if (IsSet(messageDialog, "Message Dialog"))
        OpenUnlessVisible(*messageDialog, {title, content, actionYes, actionNo, actionCancel});
}

void GameInstance::HideMessageDialog() {
    if (IsSet(messageDialog, "Message Dialog"))
        messageDialog->Hide();
}

void GameInstance::ShowInputDialog(const std::string& title, const std::string& content, Action actionYes,
                                   Action actionNo, Action actionCancel) {
    if (!IsSet(inputDialog, "Input Dialog"))
        return;
    inputDialog->SetInputPropertiesToDefault();
    OpenUnlessVisible(*inputDialog, {title, content, actionYes, actionNo, actionCancel});
}

void GameInstance::HideInputDialog() {
    if (IsSet(inputDialog, "Input Dialog"))
        inputDialog->Hide();
}

void GameInstance::ShowRewardItemsDialog(const std::vector<std::shared_ptr<PlayerItem>>& items) {
    if (!IsSet(rewardItemsDialog, "Reward Items Dialog"))
        return;
    // The list is filled before the dialog is shown.
    dynamic_cast<ItemListView&>(*rewardItemsDialog).ShowItems(items);
    rewardItemsDialog->Show();
}

void GameInstance::HideRewardItemsDialog() {
    if (IsSet(rewardItemsDialog, "Reward Items Dialog"))
        rewardItemsDialog->Hide();
}

void GameInstance::OnGameServiceError(const std::string& error, Action errorAction) {
    Log::Error("OnGameServiceError: " + error);

    // A save that cannot be used fails every call with the one vague code; the back-end can say what is wrong.
    std::string content = gameService && error == GameServiceErrorCode::UNKNOW ? gameService->SaveProblem() : "";
    if (content.empty())
        content = LanguageManager::GetText(error);

    // The action tries again or reopens a dialog, and with a token that a login elsewhere has replaced it would do so
    // for ever. Only a new login helps.
    if (errorAction && error == GameServiceErrorCode::INVALID_LOGIN_TOKEN && Player::CurrentPlayer())
        errorAction = TiedTo(this, [this] {
            // Errors still waiting belong to the session that is being ended, so they are dropped
            // with it.
            messageDialogData.clear();
            gameService->Logout();
            // ValidatePlayerData waits for the full set of flags. Left standing, the old ones
            // would let the next login go on before its own lists had arrived.
            loadedLists.reset();
            // Also from the title, whose form was hidden by the login.
            World::Current().LoadScene(loginScene);
        });

    messageDialogData.push_back(
        {LanguageManager::GetText(GameText::TITLE_ERROR_DIALOG), std::move(content), std::move(errorAction)});
    ShowError();
}

void GameInstance::ReportError(const std::string& error) {
    Singleton()->OnGameServiceError(error);
}

void GameInstance::ShowError() {
    // Any visible message holds the queue back, because ShowMessageDialog would drop the request
    // and the error would be lost.
    if (messageDialogData.empty() || (messageDialog && messageDialog->IsVisible()))
        return;
    const UIMessageDialog::Data next = std::move(messageDialogData.front());
    // Taken off the queue before it is shown, so that the hide which follows moves on to the next
    // error. Without a message dialog the entry is still used up, and the event is raised all the
    // same.
    messageDialogData.pop_front();
    ShowMessageDialog(next.title, next.content, next.actionYes, next.actionNo, next.actionCancel);
    eventShowError.Raise();
}

// This and the three warnings below share the error queue and pass no action, so confirming them
// starts nothing.
void GameInstance::WarnNotEnoughSoftCurrency() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_SOFT_CURRENCY);
}

void GameInstance::WarnNotEnoughHardCurrency() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY);
}

void GameInstance::WarnNotEnoughStageStamina() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_STAGE_STAMINA);
}

void GameInstance::WarnNotEnoughArenaStamina() {
    OnGameServiceError(GameServiceErrorCode::NOT_ENOUGH_ARENA_STAMINA);
}

}  // namespace quarn

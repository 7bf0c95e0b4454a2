/*
 * Leads from the tap on the title to a login. The tap asks the service to validate the login
 * token; a valid one hands the player to the game instance, and an error opens the login dialog
 * instead. The first manager created is kept for the whole run and found through Singleton. Either
 * dialog may be unset, in which case showing or hiding it does nothing.
 */
#include "screens/account/login_scene_manager.h"

#include "engine/content/schema.h"
#include "instance/game_instance.h"

namespace quarn {

void LoginSceneManager::Describe(Schema<LoginSceneManager>& schema) {
    schema.Field("loginDialog", &LoginSceneManager::loginDialog);
    schema.Field("registerDialog", &LoginSceneManager::registerDialog);
    schema.Field("clickStartObject", &LoginSceneManager::clickStartObject);
    schema.Action("OnClickStart", &LoginSceneManager::OnClickStart);
    schema.Action("ShowLoginDialog", &LoginSceneManager::ShowLoginDialog);
    schema.Action("HideLoginDialog", &LoginSceneManager::HideLoginDialog);
    schema.Action("ShowRegisterDialog", &LoginSceneManager::ShowRegisterDialog);
    schema.Action("HideRegisterDialog", &LoginSceneManager::HideRegisterDialog);
    schema.Action("ShowClickStart", &LoginSceneManager::ShowClickStart);
    schema.Action("HideClickStart", &LoginSceneManager::HideClickStart);
}

Ref<LoginSceneManager> LoginSceneManager::Singleton() {
    return RunWide<Ref<LoginSceneManager>>();
}

// The manager already stored wins. A second one destroys its own object and returns before it can
// replace the reference or touch the dialogs.
void LoginSceneManager::OnCreate() {
    if (Singleton()) {
        Self().Destroy();
        return;
    }
    RunWide<Ref<LoginSceneManager>>() = this;
    HideLoginDialog();
    ShowClickStart();
}

void LoginSceneManager::OnClickStart() {
    GameInstance::GameService().ValidateLoginToken(true, TiedTo(this, &LoginSceneManager::OnValidateLoginTokenSuccess),
                                                   TiedTo(this, &LoginSceneManager::OnValidateLoginTokenError));
    // Hides the start object while the answer is under way. An error does not bring it back, as
    // the login dialog takes its place.
    HideClickStart();
}

// Uses the same entry as the login form, so the name check and the loading of lists apply here
// too.
void LoginSceneManager::OnValidateLoginTokenSuccess(const PlayerResult& result) {
    GameInstance::Singleton()->OnGameServiceLogin(result);
}

void LoginSceneManager::OnValidateLoginTokenError(const std::string&) {
    // Every first start ends up here, so it is not reported as an error.
    ShowLoginDialog();
}

void LoginSceneManager::ShowLoginDialog() {
    if (loginDialog)
        loginDialog->Show();
}

void LoginSceneManager::HideLoginDialog() {
    if (loginDialog)
        loginDialog->Hide();
}

void LoginSceneManager::ShowRegisterDialog() {
    if (registerDialog)
        registerDialog->Show();
}

void LoginSceneManager::HideRegisterDialog() {
    if (registerDialog)
        registerDialog->Hide();
}

}  // namespace quarn

/*
 * Sends what is typed into the form to the game service and turns the answers into events. Login,
 * register-or-login and guest login share one success handler, which passes the player to the game
 * instance, while plain registering just raises its own event. Errors of all four calls end in
 * OnError. The choice to remember a login is kept in the game instance, not in the form, so it
 * outlasts the form.
 */
#include "screens/account/ui_authentication.h"

#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "instance/game_instance.h"

namespace quarn {

void UIAuthentication::Describe(Schema<UIAuthentication>& schema) {
    schema.Base<UIBase>();
    schema.Field("inputUsername", &UIAuthentication::inputUsername);
    schema.Field("inputPassword", &UIAuthentication::inputPassword);
    schema.Field("toggleRememberLogin", &UIAuthentication::toggleRememberLogin);
    schema.Field("eventLogin", &UIAuthentication::eventLogin);
    schema.Field("eventRegister", &UIAuthentication::eventRegister);
    schema.Field("eventError", &UIAuthentication::eventError);
    schema.Action("OnClickLogin", &UIAuthentication::OnClickLogin);
    schema.Action("OnClickRegister", &UIAuthentication::OnClickRegister);
    schema.Action("OnClickRegisterOrLogin", &UIAuthentication::OnClickRegisterOrLogin);
    schema.Action("OnClickGuestLogin", &UIAuthentication::OnClickGuestLogin);
}

void UIAuthentication::OnEnable() {
    if (!toggleRememberLogin || !GameInstance::Singleton())
        return;
    // The toggle takes over the stored choice before it is connected, so that its earlier state
    // does not overwrite that choice.
    toggleRememberLogin->SetIsOn(IsRememberLogin(), false);
    toggleRememberLogin->onChange.Add(this, &UIAuthentication::SetIsRememberLogin);
}

// A form without this input gives an empty name, and the request still goes out for the service to
// judge.
std::string UIAuthentication::Username() const {
    return inputUsername ? inputUsername->Value() : "";
}

void UIAuthentication::SetUsername(const std::string& value) {
    if (inputUsername)
        inputUsername->SetValue(value);
}

std::string UIAuthentication::Password() const {
    return inputPassword ? inputPassword->Value() : "";
}

void UIAuthentication::SetPassword(const std::string& value) {
    if (inputPassword)
        inputPassword->SetValue(value);
}

// Needs a game instance, which OnEnable checks before it calls this.
bool UIAuthentication::IsRememberLogin() const {
    return GameInstance::Singleton()->isRememberLogin;
}

// Matters at the next successful login, when OnGameServiceLogin reads it to decide whether to save
// the player's id and token.
void UIAuthentication::SetIsRememberLogin(bool value) {
    GameInstance::Singleton()->isRememberLogin = value;
}

void UIAuthentication::OnClickLogin() {
    GameInstance::GameService().Login(Username(), Password(), TiedTo(this, &UIAuthentication::OnLoginSuccess),
                                      TiedTo(this, &UIAuthentication::OnError));
}

void UIAuthentication::OnClickRegister() {
    GameInstance::GameService().Register(Username(), Password(), TiedTo(this, &UIAuthentication::OnRegisterSuccess),
                                         TiedTo(this, &UIAuthentication::OnError));
}

// Shares the handler of the plain login, since success means being logged in, whether or not the
// account is new.
void UIAuthentication::OnClickRegisterOrLogin() {
    GameInstance::GameService().RegisterOrLogin(Username(), Password(), TiedTo(this, &UIAuthentication::OnLoginSuccess),
                                                TiedTo(this, &UIAuthentication::OnError));
}

// The device id takes the place of name and password, so the inputs are not read.
void UIAuthentication::OnClickGuestLogin() {
    GameInstance::GameService().GuestLogin(Platform::Current().DeviceId(),
                                           TiedTo(this, &UIAuthentication::OnLoginSuccess),
                                           TiedTo(this, &UIAuthentication::OnError));
}

// The game instance goes first, so after a successful answer with a player, listeners of
// eventLogin already find the current player set.
void UIAuthentication::OnLoginSuccess(const PlayerResult& result) {
    GameInstance::Singleton()->OnGameServiceLogin(result);
    eventLogin.Raise();
}

void UIAuthentication::OnRegisterSuccess(const PlayerResult&) {
    eventRegister.Raise();
}

void UIAuthentication::OnError(const std::string& error) {
    GameInstance::ReportError(error);
    eventError.Raise();
}

}  // namespace quarn

// Runs the title: a tap tries the remembered login, and the login form opens if that fails.
#pragma once

#include "screens/account/ui_authentication.h"

namespace quarn {

class LoginSceneManager : public Component {
public:
    Ref<UIAuthentication> loginDialog;
    Ref<UIAuthentication> registerDialog;
    Ref<Object> clickStartObject;

    static void Describe(Schema<LoginSceneManager>& schema);
    static Ref<LoginSceneManager> Singleton();

    void OnCreate() override;

    void OnClickStart();
    void ShowLoginDialog();
    void HideLoginDialog();
    void ShowRegisterDialog();
    void HideRegisterDialog();
    void ShowClickStart() { SetActive(clickStartObject, true); }
    void HideClickStart() { SetActive(clickStartObject, false); }

private:
    void OnValidateLoginTokenSuccess(const PlayerResult& result);
    void OnValidateLoginTokenError(const std::string& error);
};

}  // namespace quarn

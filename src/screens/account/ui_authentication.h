// The form for logging in, registering or playing as a guest. Checking what is typed is the service's job.
#pragma once

#include "core/ui_library/ui_base.h"
#include "service/results.h"

namespace quarn {

class TextInput;
class Toggle;

class UIAuthentication : public UIBase {
public:
    Ref<TextInput> inputUsername;
    Ref<TextInput> inputPassword;
    /// Shows and sets `IsRememberLogin`.
    Ref<Toggle> toggleRememberLogin;
    Event<> eventLogin;
    /// Registering logs nobody in.
    Event<> eventRegister;
    Event<> eventError;

    static void Describe(Schema<UIAuthentication>& schema);

    void OnEnable() override;

    std::string Username() const;
    void SetUsername(const std::string& value);
    std::string Password() const;
    void SetPassword(const std::string& value);
    bool IsRememberLogin() const;
    void SetIsRememberLogin(bool value);

    void OnClickLogin();
    void OnClickRegister();
    void OnClickRegisterOrLogin();
    void OnClickGuestLogin();

    void OnLoginSuccess(const PlayerResult& result);
    void OnRegisterSuccess(const PlayerResult& result);
    void OnError(const std::string& error);
};

}  // namespace quarn

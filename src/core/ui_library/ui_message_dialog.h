// A title, a message and up to three buttons.
#pragma once

#include <functional>

#include "core/ui_library/ui_base.h"

namespace quarn {

class Text;

class UIMessageDialog : public UIBase {
public:
    struct Data {
        std::string title;
        std::string content;
        std::function<void()> actionYes;
        std::function<void()> actionNo;
        std::function<void()> actionCancel;
    };

    Ref<Text> textTitle;
    Ref<Text> titleContent;
    /// Each is shown only when it has an action, so that a plain notice has just the one button.
    Ref<Object> buttonNo;
    Ref<Object> buttonCancel;
    /// An action runs while the dialog is still visible.
    std::function<void()> actionYes;
    std::function<void()> actionNo;
    std::function<void()> actionCancel;

    static void Describe(Schema<UIMessageDialog>& schema);

    void OnCreate() override;
    void Show() override;

    std::string Title() const;
    void SetTitle(const std::string& value);
    std::string Content() const;
    void SetContent(const std::string& value);
    /// Takes the texts, not the actions.
    void SetData(const Data& data);

    void OnClickYes() { Answer(actionYes); }
    void OnClickNo() { Answer(actionNo); }
    void OnClickCancel() { Answer(actionCancel); }
    /// For the back key: cancels or says no, closes a plain notice, and never confirms an action.
    void Dismiss();

private:
    void Answer(std::function<void()> action);
};

}  // namespace quarn

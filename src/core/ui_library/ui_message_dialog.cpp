/*
 * Offers up to three answers and closes once one is given. Show decides from the actions whether
 * No and Cancel appear, so the actions have to be set before it is called. A click hands its
 * action to Answer, which runs it and then hides the dialog, and Dismiss chooses among the same
 * paths.
 */
#include "core/ui_library/ui_message_dialog.h"

#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace quarn {

void UIMessageDialog::Describe(Schema<UIMessageDialog>& schema) {
    schema.Base<UIBase>();
    schema.Field("textTitle", &UIMessageDialog::textTitle);
    schema.Field("titleContent", &UIMessageDialog::titleContent);
    schema.Field("buttonNo", &UIMessageDialog::buttonNo);
    schema.Field("buttonCancel", &UIMessageDialog::buttonCancel);
    schema.Action("OnClickYes", &UIMessageDialog::OnClickYes);
    schema.Action("OnClickNo", &UIMessageDialog::OnClickNo);
    schema.Action("OnClickCancel", &UIMessageDialog::OnClickCancel);
    schema.Action("Dismiss", &UIMessageDialog::Dismiss);
}

void UIMessageDialog::OnCreate() {
    UIBase::OnCreate();
    if (!textTitle)
        Log::Warning("`Text Title` for " + Self().name + " has not been set");
    if (!titleContent)
        Log::Warning("`Text Content` for " + Self().name + " has not been set");
}

void UIMessageDialog::Show() {
    // The actions are looked at only here, so assigning one while the dialog is on screen does not
    // bring up its button.
    SetActive(buttonNo, actionNo != nullptr);
    SetActive(buttonCancel, actionCancel != nullptr);
    UIBase::Show();
}

std::string UIMessageDialog::Title() const {
    return textTitle ? textTitle->Value() : "";
}

void UIMessageDialog::SetTitle(const std::string& value) {
    if (textTitle)
        textTitle->SetValue(value);
}

std::string UIMessageDialog::Content() const {
    return titleContent ? titleContent->Value() : "";
}

void UIMessageDialog::SetContent(const std::string& value) {
    if (titleContent)
        titleContent->SetValue(value);
}

void UIMessageDialog::SetData(const Data& data) {
    SetTitle(data.title);
    SetContent(data.content);
}

void UIMessageDialog::Dismiss() {
    // With both actions set, cancelling wins over saying no. With only actionYes set no branch
    // applies, and the dialog stays open until Yes is clicked.
    if (actionCancel)
        OnClickCancel();
    else if (actionNo)
        OnClickNo();
    else if (!actionYes)
        Hide();
}

// Takes the action by value, so the function being run stays alive even if it assigns new actions
// to this dialog.
void UIMessageDialog::Answer(std::function<void()> action) {
    // A failing action must not leave the player behind a dialog that no button closes.
    if (action)
        Guarded("a dialog's action", action);
    Hide();
}

}  // namespace quarn

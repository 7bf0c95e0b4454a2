/*
 * Passes text and settings between a dialog's callers and its input field. The field and its
 * placeholder are optional references: without them, reading a text gives an empty string and
 * writing one does nothing. The other settings go through the header's Read and Write, which make
 * the same check.
 */
#include "core/ui_library/ui_input_dialog.h"

#include "engine/content/schema.h"
#include "engine/ui/text.h"

namespace quarn {

void UIInputDialog::Describe(Schema<UIInputDialog>& schema) {
    schema.Base<UIMessageDialog>();
    schema.Field("inputContent", &UIInputDialog::inputContent);
    schema.Field("inputPlaceHolderText", &UIInputDialog::inputPlaceHolderText);
    schema.Field("defaultPlaceHolder", &UIInputDialog::defaultPlaceHolder);
    schema.Field("defaultCharacterLimit", &UIInputDialog::defaultCharacterLimit);
    schema.Field("defaultCharacterValidation", &UIInputDialog::defaultCharacterValidation);
    schema.Field("defaultContentType", &UIInputDialog::defaultContentType);
    schema.Field("defaultInputType", &UIInputDialog::defaultInputType);
    schema.Field("defaultLineType", &UIInputDialog::defaultLineType);
}

void UIInputDialog::Hide() {
    UIMessageDialog::Hide();
    // Answer runs the chosen action before it calls this override, so the action can still read
    // InputContent; the next use of the dialog starts with an empty field.
    SetInputContent("");
}

// Puts back the placeholder and the five field settings but leaves the typed text alone, which
// Hide clears.
void UIInputDialog::SetInputPropertiesToDefault() {
    SetInputPlaceHolder(defaultPlaceHolder);
    SetInputCharacterLimit(defaultCharacterLimit);
    SetInputCharacterValidation(defaultCharacterValidation);
    SetInputContentType(defaultContentType);
    SetInputInputType(defaultInputType);
    SetInputLineType(defaultLineType);
}

std::string UIInputDialog::InputContent() const {
    return inputContent ? inputContent->Value() : "";
}

void UIInputDialog::SetInputContent(const std::string& value) {
    if (inputContent)
        inputContent->SetValue(value);
}

std::string UIInputDialog::InputPlaceHolder() const {
    return inputPlaceHolderText ? inputPlaceHolderText->Value() : "";
}

void UIInputDialog::SetInputPlaceHolder(const std::string& value) {
    if (inputPlaceHolderText)
        inputPlaceHolderText->SetValue(value);
}

}  // namespace quarn

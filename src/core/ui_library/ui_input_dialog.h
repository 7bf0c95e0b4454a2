// A message dialog with a field to type in.
#pragma once

#include "core/ui_library/ui_message_dialog.h"
#include "engine/ui/text_input.h"

namespace quarn {

// Extends the message dialog with a text field, its placeholder and a default for each setting. A
// setting's getter and setter pass a pointer to a TextInput member to Read or Write, so the check
// for an unset field is made in one place. The defaults are plain data until
// SetInputPropertiesToDefault copies them to the field.
class UIInputDialog : public UIMessageDialog {
public:
    Ref<TextInput> inputContent;
    Ref<Text> inputPlaceHolderText;
    std::string defaultPlaceHolder = "Enter text...";
    int defaultCharacterLimit = 0;
    CharacterValidation defaultCharacterValidation{};
    ContentType defaultContentType{};
    InputType defaultInputType{};
    LineType defaultLineType{};

    static void Describe(Schema<UIInputDialog>& schema);

    /// Also empties the field.
    void Hide() override;
    void SetInputPropertiesToDefault();

    std::string InputContent() const;
    void SetInputContent(const std::string& value);
    std::string InputPlaceHolder() const;
    void SetInputPlaceHolder(const std::string& value);

    int InputCharacterLimit() const { return Read(&TextInput::characterLimit); }
    void SetInputCharacterLimit(int value) { Write(&TextInput::characterLimit, value); }
    CharacterValidation InputCharacterValidation() const { return Read(&TextInput::characterValidation); }
    void SetInputCharacterValidation(CharacterValidation value) { Write(&TextInput::characterValidation, value); }
    ContentType InputContentType() const { return Read(&TextInput::contentType); }
    void SetInputContentType(ContentType value) { Write(&TextInput::contentType, value); }
    InputType InputInputType() const { return Read(&TextInput::inputType); }
    void SetInputInputType(InputType value) { Write(&TextInput::inputType, value); }
    LineType InputLineType() const { return Read(&TextInput::lineType); }
    void SetInputLineType(LineType value) { Write(&TextInput::lineType, value); }

private:
    // Without a field this gives a value-initialised V, so InputCharacterLimit returns 0, which a
    // caller cannot tell from a field whose limit really is 0.
    template <class V>
    V Read(V TextInput::*setting) const {
        return inputContent ? *inputContent.*setting : V{};
    }

    // Without a field the value is dropped, not kept for later, so a setting made before
    // inputContent is bound has to be made again.
    template <class V>
    void Write(V TextInput::*setting, V value) {
        if (inputContent)
            *inputContent.*setting = value;
    }
};

}  // namespace quarn

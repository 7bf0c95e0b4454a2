// A field to type in. A tap gives it the keyboard; Return, Escape or a tap elsewhere takes it away.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace quarn {

class Text;

/// Which characters may be typed.
enum class CharacterValidation { None, Integer, Decimal, Alphanumeric };
/// What the field is for. Any but `Standard` adds its own validation or masking.
enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Password };
enum class InputType { Standard, Password };
enum class LineType { SingleLine, MultiLine };

constexpr const char* EnumNames(CharacterValidation) {
    return "None Integer Decimal Alphanumeric";
}
constexpr const char* EnumNames(ContentType) {
    return "Standard Integer Decimal Alphanumeric Password";
}
constexpr const char* EnumNames(InputType) {
    return "Standard Password";
}
constexpr const char* EnumNames(LineType) {
    return "SingleLine MultiLine";
}

class TextInput : public Control {
public:
    TextInput() { pressScale = 1; }

    static void Describe(Schema<TextInput>& schema);
    /// The field that has the keyboard, if any. The window turns text entry on while there is one.
    static TextInput* Focused();

    /// Shows the value.
    Ref<Text> text;
    /// Shown while the value is empty.
    Ref<Text> placeholder;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    CharacterValidation characterValidation = CharacterValidation::None;
    ContentType contentType = ContentType::Standard;
    InputType inputType = InputType::Standard;
    LineType lineType = LineType::SingleLine;
    Event<std::string> onChange;
    /// Return was pressed in a single-line field.
    Event<std::string> onSubmit;

    /// Always valid UTF-8.
    const std::string& Value() const { return value; }
    /// Drops what could not be typed here.
    void SetValue(std::string_view newValue);
    void Focus();
    void Unfocus();

    const char* Kind() const override { return "input"; }
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override { Show(); }
    void DrawOverChildren(DrawList& list, const Placement& placement) override;
    /// Gives this frame's keystrokes to the field that has the keyboard.
    static void ReadKeyboard();

protected:
    void OnTap(const PointerEvent& event) override;

private:
    bool Allows(char32_t character, const std::u32string& present, std::size_t at) const;
    void Insert(std::u32string& into, std::string_view typed);
    void Store(const std::u32string& characters);
    void Type(std::string_view typed);
    void PressKey(const std::string& key);
    void FocusNext();
    bool IsMasked() const;
    void Show();

    std::string value;
    Color focusColor{0.949f, 0.722f, 0.294f};
    std::size_t caret = 0;  ///< In characters.
};

}  // namespace quarn

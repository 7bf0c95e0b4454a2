/*
 * Edits a UTF-8 value through a caret counted in characters. One run-wide reference says which
 * field has the keyboard; keystrokes go to that field, which decodes its value, changes it at the
 * caret, and stores it. Typing, pasted text and values set by code pass the same character filter,
 * one character at a time. Storing shows the value before it raises the event. What is shown is
 * rebuilt every late frame, since caret moves, focus and half-composed letters change it without a
 * store.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/run_wide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace quarn {

namespace {

/// Also for a field without a limit, so that a huge paste cannot stall the game.
constexpr std::size_t longestValue = 4096;

struct KeyboardFocus {
    Ref<TextInput> field;
};

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

// Judges one character against those already there. Nothing may go before a minus sign, so a 3
// typed at the start of "-5" is refused, and a second point is refused wherever it stands.
bool Passes(CharacterValidation validation, char32_t character, const std::u32string& present, std::size_t at) {
    if (validation == CharacterValidation::None)
        return true;
    if (validation == CharacterValidation::Alphanumeric)
        return IsDigit(character) || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (at == 0 && present.starts_with('-'))
        return false;
    if (character == '.')
        return validation == CharacterValidation::Decimal && present.find('.') == present.npos;
    return IsDigit(character) || (character == '-' && at == 0);
}

CharacterValidation ValidationOf(ContentType type) {
    switch (type) {
        case ContentType::Integer:
            return CharacterValidation::Integer;
        case ContentType::Decimal:
            return CharacterValidation::Decimal;
        case ContentType::Alphanumeric:
            return CharacterValidation::Alphanumeric;
        default:
            return CharacterValidation::None;
    }
}

}  // namespace

void TextInput::Describe(Schema<TextInput>& schema) {
    schema.Base<Control>();
    schema.Field("text", &TextInput::text);
    schema.Field("placeholder", &TextInput::placeholder);
    schema.Field("value", &TextInput::value);
    schema.Field("characterLimit", &TextInput::characterLimit).AtLeast(0);
    schema.Field("characterValidation", &TextInput::characterValidation);
    schema.Field("contentType", &TextInput::contentType);
    schema.Field("inputType", &TextInput::inputType);
    schema.Field("lineType", &TextInput::lineType);
    schema.Field("focusColor", &TextInput::focusColor);
    schema.Field("onChange", &TextInput::onChange);
    schema.Field("onSubmit", &TextInput::onSubmit);
    schema.Action("Focus", &TextInput::Focus);
}

// The reference can outlast the field's right to the keyboard: one that is not running or not
// interactable counts as no focus, though it is still recorded.
TextInput* TextInput::Focused() {
    TextInput* field = RunWide<KeyboardFocus>().field.Get();
    return field && field->IsRunning() && field->interactable ? field : nullptr;
}

void TextInput::Focus() {
    RunWide<KeyboardFocus>().field = this;
    caret = DecodeUtf8(value).size();
}

void TextInput::Unfocus() {
    auto& field = RunWide<KeyboardFocus>().field;
    if (field.Get() != this)
        return;
    field = nullptr;
    // An input method that is cut short does not say so, and its half-made letter would show in the next field.
    Input::Current().FeedComposition("");
}

void TextInput::OnCreate() {
    Control::OnCreate();
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextInput::OnTap(const PointerEvent& event) {
    // The first tap leaves the caret at the end, where typing usually goes on.
    if (Focused() != this)
        Focus();
    else if (text)
        caret = std::min(text->CaretAt(event.position), DecodeUtf8(value).size());
}

// The new value is typed into an empty string, so "12a3" in an integer field becomes "123" and the
// caret ends after the 3. If the filtered result equals the present value, no event is raised.
void TextInput::SetValue(std::string_view newValue) {
    if (newValue == value)
        return;
    std::u32string characters;
    caret = 0;
    Insert(characters, newValue);
    Store(characters);
}

// Both validations must agree, so an integer validation on a decimal field still refuses the
// point. A limit that is set replaces the general one, even if it is larger.
bool TextInput::Allows(char32_t character, const std::u32string& present, std::size_t at) const {
    const bool isControl = character < ' ' || (character >= 0x7F && character < 0xA0);
    if (isControl && (character != '\n' || lineType == LineType::SingleLine))
        return false;
    return present.size() < (characterLimit > 0 ? characterLimit : longestValue) &&
           Passes(characterValidation, character, present, at) &&
           Passes(ValidationOf(contentType), character, present, at);
}

// A refused character is skipped and the rest still goes in. Each accepted one counts towards the
// limit and the rules for the next. The caret must lie within `into`.
void TextInput::Insert(std::u32string& into, std::string_view typed) {
    for (char32_t character : DecodeUtf8(typed))
        if (Allows(character, into, caret))
            into.insert(caret++, 1, character);
}

// Set the caret to fit the new characters before calling this, because Show inserts at it. The
// event carries the local copy, which stays the same if a listener changes the value.
void TextInput::Store(const std::u32string& characters) {
    const std::string newValue = EncodeUtf8(characters);
    if (std::exchange(value, newValue) == newValue)
        return;
    Show();
    onChange.Raise(newValue);
}

void TextInput::ReadKeyboard() {
    const Input& input = Input::Current();
    for (const Keystroke& stroke : input.Keystrokes()) {
        // Tab and Return may pass the keyboard on, or away, between two strokes.
        TextInput* field = Focused();
        if (!field)
            return;
        if (stroke.key.empty())
            field->Type(stroke.text);
        else if (input.Composition().empty())
            field->PressKey(stroke.key);
    }
}

void TextInput::Type(std::string_view typed) {
    auto characters = DecodeUtf8(value);
    Insert(characters, typed);
    Store(characters);
}

void TextInput::PressKey(const std::string& key) {
    auto characters = DecodeUtf8(value);
    const bool isReturn = key == "return";
    if (key == "backspace" && caret > 0) {
        // The caret steps back before Store runs, so it never points past the shortened text.
        Store(characters.erase(--caret, 1));
    } else if (key == "delete") {
        // At the end of the text this erases nothing, and Store then raises no event.
        Store(characters.erase(caret, 1));
    } else if (key == "left" && caret > 0) {
        --caret;
    } else if (key == "right" && caret < characters.size()) {
        ++caret;
    } else if (key == "home" || key == "end") {
        caret = key == "home" ? 0 : characters.size();
    } else if (key == "tab") {
        FocusNext();
    } else if (isReturn && lineType == LineType::MultiLine) {
        Type("\n");
    } else if (isReturn) {
        // Focus is given up before the event, so a listener can focus this field or another and
        // have it last.
        Unfocus();
        onSubmit.Raise(value);
    } else if (key == "escape") {
        // Escape keeps what was typed and submits nothing.
        Unfocus();
        Input::Current().ConsumeKey(key);
    }
}

void TextInput::FocusNext() {
    Canvas* canvas = Self().GetAbove<Canvas>();
    if (!canvas)
        return;
    auto fields = canvas->Self().AllBelow<TextInput>();
    std::erase_if(fields, [](TextInput* field) { return !field->IsRunning() || !field->interactable; });
    // PressKey runs only on the focused field, which passes the filter above, so the list holds at
    // least this one. From the last of three, (2 + 1) % 3 leads back to the first; a lone field
    // focuses itself.
    fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()]->Focus();
}

bool TextInput::IsMasked() const {
    return contentType == ContentType::Password || inputType == InputType::Password;
}

void TextInput::Show() {
    const bool hasFocus = Focused() == this;
    auto shown = DecodeUtf8(value);
    const auto composed = hasFocus ? DecodeUtf8(Input::Current().Composition()) : std::u32string();
    // Composed letters are shown at the caret but are not part of the value until they arrive as
    // typed text.
    shown.insert(caret, composed);
    // Masking keeps one mark per character, so caret places in the shown text still match the
    // value.
    if (IsMasked())
        shown.assign(shown.size(), U'•');

    if (placeholder)
        placeholder->SetEnabled(shown.empty());
    if (text) {
        text->SetValue(EncodeUtf8(shown));
        text->SetWrap(lineType == LineType::MultiLine);
        // Without focus no caret is passed, which lets the label shrink its text again.
        text->SetCaret(hasFocus ? caret + composed.size() : std::optional<std::size_t>());
    }
}

void TextInput::DrawOverChildren(DrawList& list, const Placement& placement) {
    if (Focused() != this)
        return;
    const Panel* panel = Self().Get<Panel>();
    list.Add(placement, Plate{{Vec2(0), placement.size}, panel ? panel->radius : 12, focusColor, focusColor, 2});
}

}  // namespace quarn

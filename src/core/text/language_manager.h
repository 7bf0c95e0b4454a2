// Fills the run's text table when it is created, and builds labelled numbers from the table's formats.
#pragma once

#include <map>

#include "core/text/game_text.h"
#include "core/text/language.h"
#include "core/text/number_text.h"
#include "engine/scene/component.h"

namespace quarn {

class LanguageManager : public Component {
public:
    using TextTable = std::map<std::string, std::string, std::less<>>;

    std::string defaultLanguageKey = "ENG";
    std::string newLanguageKey;
    /// Applied on top of the text sheets. These translate keys, and cannot add any.
    std::vector<Language> languageList;

    static void Describe(Schema<LanguageManager>& schema);

    void OnCreate() override;

    /// Keys that the language does not list keep the text they have. An unknown language changes nothing.
    void ChangeLanguage(const std::string& languageKey);
    /// The built-in texts and the English of the text sheets.
    void SetupDefaultTexts();
    Language* GetLanguageFromList(std::string_view languageKey);
    /// For authoring: makes the language `newLanguageKey` list every built-in key.
    void AddNewLanguage();

    static TextTable& Texts();
    /// Empty until a language is applied.
    static const std::string& CurrentLanguageKey();

    /// Empty for an unknown key.
    static const std::string& GetText(std::string_view key);
    /// For a label that content gives either as a key or as the text itself.
    static std::string GetTextOr(std::string_view key, std::string_view fallback);

    static std::string FormatNumber(int value, bool asPercent = false);
    static std::string FormatNumber(float value, bool asPercent = false);
    /// "+5" or "-5", and nothing for 0.
    static std::string FormatBonus(int value, bool asPercent = false);
    static std::string FormatBonus(float value, bool asPercent = false);

    template <class Number>
    static std::string FormatInfo(std::string_view key, Number value, bool asPercent = false) {
        return FormatText(GetText(GameText::FORMAT_INFO), {GetText(key), FormatNumber(value, asPercent)});
    }

    /// "P.Atk: 120+15".
    template <class Number>
    static std::string FormatAttribute(std::string_view key, Number value, Number bonusValue, bool asPercent = false) {
        return FormatText(GetText(GameText::FORMAT_ATTRIBUTE),
                          {GetText(key), FormatNumber(value, asPercent), FormatBonus(bonusValue, asPercent)});
    }

    /// Puts `value` in place of every "{key}".
    static std::string ReplaceFormat(std::string_view key, std::string_view value, std::string replacingText);
    static std::string ReplaceFormat(std::string_view key, std::string replacingText);

    template <class Number>
    static std::string ReplaceFormatAsFormatBonus(std::string_view key, Number value, std::string replacingText,
                                                  bool asPercent = false) {
        return ReplaceFormat(key, FormatBonus(value, asPercent), std::move(replacingText));
    }

private:
    void BuildLanguageMap();

    std::map<std::string, std::vector<LanguageData>> languageMap;
};

}  // namespace quarn

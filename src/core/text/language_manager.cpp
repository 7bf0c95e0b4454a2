/*
 * Fills a run-wide text table and builds labelled numbers from it. On creation the built-in and
 * sheet texts go in first, then each language's rows are gathered in languageMap, and then the
 * default language is written over the table. The static readers see only the table, so a change
 * of language shows in the next lookup. The language map belongs to the component, while the table
 * and the current key are shared through RunWide.
 */
#include "core/text/language_manager.h"

#include <algorithm>
#include <cmath>

#include "core/text/default_locale.h"
#include "engine/content/content.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/run_wide.h"

namespace quarn {
namespace {

struct TextState {
    LanguageManager::TextTable texts;
    std::string languageKey;
};

template <class Number>
std::string AmountText(Number value, bool asPercent) {
    return asPercent ? N0(value * 100) + "%" : N0(value);
}

template <class Number>
std::string BonusText(Number value, bool asPercent) {
    // The result is empty, without even a sign, so an attribute line with no bonus ends after its
    // value.
    if (value == 0 || std::isnan(value))
        return {};
    // The sign is passed on its own and the amount without one, so the format decides how they are
    // placed: -0.15 as a percentage gives "-" and "15%".
    return FormatText(LanguageManager::GetText(GameText::FORMAT_BONUS),
                      {value > 0 ? "+" : "-", AmountText(std::abs(value), asPercent)});
}

}  // namespace

void LanguageManager::Describe(Schema<LanguageManager>& schema) {
    schema.Field("defaultLanguageKey", &LanguageManager::defaultLanguageKey);
    schema.Field("newLanguageKey", &LanguageManager::newLanguageKey);
    schema.Field("languageList", &LanguageManager::languageList);
    schema.Action("ChangeLanguage", &LanguageManager::ChangeLanguage);
}

void LanguageManager::OnCreate() {
    // The order matters: BuildLanguageMap reads the table for rows without English, and
    // ChangeLanguage needs the finished map.
    SetupDefaultTexts();
    BuildLanguageMap();
    ChangeLanguage(defaultLanguageKey);
}

void LanguageManager::SetupDefaultTexts() {
    TextTable& texts = Texts();
    texts.clear();
    for (const auto& [key, value] : DefaultLocale::Texts())
        texts[key] = value;
    // try_emplace keeps what is there, so at this stage a built-in text wins over a sheet, and an
    // earlier sheet over a later one. A row without English starts with its Korean text.
    for (const TextSheet* sheet : Content::Current().All<TextSheet>())
        for (const auto& row : sheet->texts)
            texts.try_emplace(row.key, row.english.empty() ? row.korean : row.english);
}

void LanguageManager::BuildLanguageMap() {
    for (const TextSheet* sheet : Content::Current().All<TextSheet>()) {
        for (const auto& row : sheet->texts) {
            // Every row gets an English entry, if need be the text that the table holds before any
            // language is applied. Without it, going from Korean back to English would leave the
            // Korean text of a built-in key in place.
            languageMap["ENG"].push_back({row.key, row.english.empty() ? GetText(row.key) : row.english});
            if (!row.korean.empty())
                languageMap["KOR"].push_back({row.key, row.korean});
        }
    }

    // If languageList names a language twice, only the later entry counts; the two are not merged.
    std::map<std::string, const Language*> lastOfEachKey;
    for (const Language& language : languageList)
        lastOfEachKey[language.languageKey] = &language;
    for (const auto& [key, language] : lastOfEachKey) {
        auto& rows = languageMap[key];
        // Added behind the sheet rows: ChangeLanguage writes rows in order, so for a repeated key
        // the last one wins.
        rows.insert(rows.end(), language->dataList.begin(), language->dataList.end());
    }
}

void LanguageManager::ChangeLanguage(const std::string& languageKey) {
    const auto language = languageMap.find(languageKey);
    if (language == languageMap.end())
        return;

    RunWide<TextState>().languageKey = languageKey;
    // Looks the key up instead of using the index operator, which would add keys that the table
    // lacks.
    for (const auto& [key, value] : language->second)
        if (auto text = Texts().find(key); text != Texts().end())
            text->second = value;
}

Language* LanguageManager::GetLanguageFromList(std::string_view languageKey) {
    // The result points into languageList and is valid only until that vector grows or is
    // reassigned.
    const auto found = std::ranges::find(languageList, languageKey, &Language::languageKey);
    return found == languageList.end() ? nullptr : &*found;
}

void LanguageManager::AddNewLanguage() {
    if (newLanguageKey.empty()) {
        Log::Warning("`New Language Key` is null or empty");
        return;
    }

    Language* language = GetLanguageFromList(newLanguageKey);
    if (!language)
        language = &languageList.emplace_back(Language{newLanguageKey});
    // Translations that exist are kept, and missing keys are added with their built-in text as a
    // starting point. Calling this again with the same key adds nothing more.
    for (const LanguageData& row : DefaultLocale::Texts())
        if (!language->ContainKey(row.key))
            language->dataList.push_back(row);
}

LanguageManager::TextTable& LanguageManager::Texts() {
    return RunWide<TextState>().texts;
}

const std::string& LanguageManager::CurrentLanguageKey() {
    return RunWide<TextState>().languageKey;
}

const std::string& LanguageManager::GetText(std::string_view key) {
    // Gives the returned reference something to refer to when the key is unknown. For a known key
    // it refers to the table entry itself, so ChangeLanguage alters it and SetupDefaultTexts
    // invalidates it.
    static const std::string none;
    const auto text = Texts().find(key);
    return text == Texts().end() ? none : text->second;
}

std::string LanguageManager::GetTextOr(std::string_view key, std::string_view fallback) {
    // Only a missing key yields the fallback; a key whose text is empty returns that empty text.
    const auto text = Texts().find(key);
    return text == Texts().end() ? std::string(fallback) : text->second;
}

std::string LanguageManager::FormatNumber(int value, bool asPercent) {
    // Widened to 64 bits because a percentage multiplies by 100: 30,000,000 would become
    // 3,000,000,000, beyond a 32-bit integer.
    return AmountText<std::int64_t>(value, asPercent);
}

std::string LanguageManager::FormatNumber(float value, bool asPercent) {
    return AmountText(value, asPercent);
}

std::string LanguageManager::FormatBonus(int value, bool asPercent) {
    // Here the wider type also lets the lowest 32-bit value lose its sign without overflow.
    return BonusText<std::int64_t>(value, asPercent);
}

std::string LanguageManager::FormatBonus(float value, bool asPercent) {
    return BonusText(value, asPercent);
}

std::string LanguageManager::ReplaceFormat(std::string_view key, std::string_view value, std::string replacingText) {
    return ReplaceAll(std::move(replacingText), "{" + std::string(key) + "}", value);
}

std::string LanguageManager::ReplaceFormat(std::string_view key, std::string replacingText) {
    // The key names both the placeholder and the text that replaces it. If the table does not know
    // it, the placeholder is replaced by nothing.
    return ReplaceFormat(key, GetText(key), std::move(replacingText));
}

}  // namespace quarn

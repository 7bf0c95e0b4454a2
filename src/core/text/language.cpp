/*
 * Ties the fields of languages and text sheets to their names in content, marking the keys as
 * required, and looks keys up in a language.
 */
#include "core/text/language.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace quarn {

void LanguageData::Describe(Schema<LanguageData>& schema) {
    schema.Field("key", &LanguageData::key).Required();
    schema.Field("value", &LanguageData::value);
}

void Language::Describe(Schema<Language>& schema) {
    schema.Field("languageKey", &Language::languageKey).Required();
    schema.Field("dataList", &Language::dataList);
}

bool Language::ContainKey(std::string_view key) const {
    // A linear search, since the list keeps its authored order and has no index.
    return std::ranges::find(dataList, key, &LanguageData::key) != dataList.end();
}

void TextSheet::Row::Describe(Schema<Row>& schema) {
    schema.Field("key", &Row::key).Required();
    // These names match the keys under which LanguageManager files the two columns in its language
    // map.
    schema.Field("ENG", &Row::english);
    schema.Field("KOR", &Row::korean);
}

void TextSheet::Describe(Schema<TextSheet>& schema) {
    schema.Field("texts", &TextSheet::texts);
}

}  // namespace quarn

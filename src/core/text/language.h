// Translations as they are authored: a whole language, or a sheet of one screen's texts in every language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/definition.h"

namespace quarn {

struct LanguageData {
    std::string key;
    std::string value;

    static void Describe(Schema<LanguageData>& schema);
};

struct Language {
    std::string languageKey;
    std::vector<LanguageData> dataList;

    static void Describe(Schema<Language>& schema);

    bool ContainKey(std::string_view key) const;
};

/// A file of content/definitions/languages/. Unlike a `Language` it may bring new keys into the text table.
class TextSheet : public Definition {
public:
    /// `<text key="TEXT_BACK" ENG="Back" KOR="뒤로"/>`; a language that is left out shows the English.
    struct Row {
        std::string key;
        std::string english;
        std::string korean;

        static void Describe(Schema<Row>& schema);
    };

    std::vector<Row> texts;

    static void Describe(Schema<TextSheet>& schema);
};

}  // namespace quarn

/*
 * Compares the applied language with the current one on enabling and on every frame, and looks up
 * the texts again only when they differ.
 */
#include "core/text/ui_language_text.h"

#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"

namespace quarn {

void UILanguageText::Describe(Schema<UILanguageText>& schema) {
    schema.Field("dataKey", &UILanguageText::dataKey);
    schema.Field("defaultText", &UILanguageText::defaultText);
    schema.Field("optionKeys", &UILanguageText::optionKeys);
}

void UILanguageText::Refresh() {
    // A `dataKey` changed at run time therefore shows only after the next change of language.
    if (languageKey == LanguageManager::CurrentLanguageKey())
        return;
    languageKey = LanguageManager::CurrentLanguageKey();

    if (auto* text = Self().Get<Text>())
        text->SetValue(LanguageManager::GetTextOr(dataKey, defaultText));
    // Without option keys the drop-down keeps the choices it has.
    if (auto* dropDown = Self().Get<DropDown>(); dropDown && !optionKeys.empty()) {
        std::vector<std::string> options;
        for (const std::string& key : optionKeys)
            options.push_back(LanguageManager::GetTextOr(key, key));
        dropDown->SetOptions(std::move(options));
    }
}

}  // namespace quarn

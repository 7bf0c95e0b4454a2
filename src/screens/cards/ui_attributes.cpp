/*
 * Fills a table of stats by walking `statTable`, which supplies the title, the member to read and
 * the percent style of a row. The same table yields the field names that layouts use, so its order
 * and its names bind both content and drawing.
 */
#include "screens/cards/ui_attributes.h"

#include <cctype>

#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UIAttributes::Describe(Schema<UIAttributes>& schema) {
    schema.Base<UIDataItem<CalculationAttributes>>();
    schema.Field("useFormatForInfo", &UIAttributes::useFormatForInfo);
    schema.Field("hideInfoIfEmpty", &UIAttributes::hideInfoIfEmpty);
    for (int i = 0; i < statCount; ++i) {
        std::string stem = statTable[i].name;
        // A stat named `hp` gives `textHp` and `containerHp`.
        stem[0] = static_cast<char>(std::toupper(stem[0]));
        schema.Field(
            "text" + stem, [i](UIAttributes & self) -> auto& { return self.rows[i].text; });
        // This one stat has a shorter container name than the rule would give.
        schema.Field(
            stem == "ResistanceChance" ? "containerResistance" : "container" + stem, [i](UIAttributes & self) -> auto& {
                return self.rows[i].container;
            });
    }
}

void UIAttributes::SetupInfo(const CalculationAttributes* stats) {
    for (int i = 0; i < statCount; ++i) {
        if (!rows[i].text)
            continue;
        const StatInfo& stat = statTable[i];
        // Without stats the rows read 0, which also hides their containers under
        // `hideInfoIfEmpty`.
        const float value = stats ? stats->*stat.member : 0;
        rows[i].text->SetValue(useFormatForInfo ? LanguageManager::FormatInfo(stat.titleKey, value, stat.asPercent)
                                                : LanguageManager::FormatNumber(value, stat.asPercent));
        if (hideInfoIfEmpty)
            SetActive(rows[i].container, value != 0);
    }
}

}  // namespace quarn

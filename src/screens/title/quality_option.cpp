/*
 * Applies a stored quality value to the display at start, and stores and applies a new one when
 * the drop-down changes. Values outside the list of choices are ignored in both directions.
 */
#include "screens/title/quality_option.h"

#include <array>

#include "core/settings/game_manager.h"
#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/drop_down.h"

namespace quarn {
namespace {

constexpr std::array logLines{"그래픽 낮음", "그래픽 보통", "그래픽 높음"};

// The number of log lines sets the range, so three lines accept 0, 1 and 2. SelectButton relies on
// this before it indexes them.
bool IsQualityValue(int value) {
    return value >= 0 && value < std::ssize(logLines);
}

}  // namespace

void QualityOption::Describe(Schema<QualityOption>& schema) {
    schema.Field("dropdown", &QualityOption::dropdown);
    schema.Field("isTitle", &QualityOption::isTitle);
    schema.Action("SelectButton", &QualityOption::SelectButton);
    schema.Check([](const QualityOption& self) -> std::string {
        return self.isTitle || self.dropdown ? "" : "'dropdown' is needed unless 'isTitle' is set";
    });
}

void QualityOption::OnStart() {
    const int value = GameManager::QualityValue();
    // Without a stored key the display keeps its present level.
    if (!Prefs().Has("QualityValue") || !IsQualityValue(value))
        return;
    if (!isTitle)
        dropdown->SetValue(value);
    // Display levels lie one above the stored values: a stored 2 sets level 3.
    Display::Current().SetQualityLevel(value + 1);
}

void QualityOption::SelectButton() {
    const int value = dropdown->Value();
    if (!IsQualityValue(value))
        return;
    Log::Info(logLines[value]);
    GameManager::SetQualityValue(value);
    Display::Current().SetQualityLevel(value + 1);
}

}  // namespace quarn

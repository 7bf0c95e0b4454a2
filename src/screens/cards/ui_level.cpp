/*
 * Turns five numbers into level texts, experience texts and two gauges. The owner writes the
 * fields directly or through ShowLevelOf, and OnLateFrame redraws when one of the numbers differs
 * from what was last drawn. One gauge shows the experience already held, the other adds the part
 * that is about to be gained.
 */
#include "screens/cards/ui_level.h"

#include "core/stats/saturating.h"
#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UILevel::Describe(Schema<UILevel>& schema) {
    schema.Field("textLevel", &UILevel::textLevel);
    schema.Field("textCollectExp", &UILevel::textCollectExp);
    schema.Field("textNextExp", &UILevel::textNextExp);
    schema.Field("textCollectPerNextExp", &UILevel::textCollectPerNextExp);
    schema.Field("textRequireExp", &UILevel::textRequireExp);
    schema.Field("textExpPercent", &UILevel::textExpPercent);
    schema.Field("textIncreasingExp", &UILevel::textIncreasingExp);
    schema.Field("textIncreasedExpPercent", &UILevel::textIncreasedExpPercent);
    schema.Field("imageExpGage", &UILevel::imageExpGage);
    schema.Field("imageIncreasedExpGage", &UILevel::imageIncreasedExpGage);
    schema.Field("showMaxLevelInTextLevel", &UILevel::showMaxLevelInTextLevel);
    schema.Field("useFormatForInfo", &UILevel::useFormatForInfo);
    schema.Field("level", &UILevel::level);
    schema.Field("maxLevel", &UILevel::maxLevel);
    schema.Field("collectExp", &UILevel::collectExp);
    schema.Field("increasingExp", &UILevel::increasingExp);
    schema.Field("nextExp", &UILevel::nextExp);
}

// Leaves `increasingExp` as it was, so an owner that shows a preview has to set or reset it
// separately.
void UILevel::ShowLevelOf(const ILevel& source) {
    level = source.Level();
    maxLevel = source.MaxLevel();
    collectExp = source.CollectExp();
    nextExp = source.NextExp();
}

void UILevel::OnLateFrame() {
    const std::array numbers{level, maxLevel, collectExp, increasingExp, nextExp};
    // `drawn` starts empty, so the first frame draws even if every number is 0. The two bool
    // options are not compared: switching one of them shows no effect until a number changes.
    if (drawn == numbers)
        return;
    drawn = numbers;

    const bool isMax = level == maxLevel;
    // `collectExp` already includes the preview, so it is taken off again here. With collectExp 60
    // and increasingExp 20 the player holds 40.
    const int heldExp = SaturatingSubtract(collectExp, increasingExp);
    auto info = [&](const char* key, int value) {
        return useFormatForInfo ? LanguageManager::FormatInfo(key, value) : N0(value);
    };
    // At the maximum level there is nothing left to collect, so these texts show a bare 0 without
    // their label.
    auto expInfo = [&](const char* key, int value) { return isMax ? "0" : info(key, value); };
    auto showRate = [&](int exp, const Ref<Text>& percent, const Ref<Image>& gauge) {
        // The maximum level counts as a full bar whatever the experience, and a nextExp of 0 gives
        // an empty one in place of a division by zero. The cast keeps the fraction: 40 of 100 is
        // 0.4, where integer division would give 0.
        const float rate = isMax ? 1 : nextExp == 0 ? 0 : static_cast<float>(exp) / static_cast<float>(nextExp);
        SetText(percent, NumberText(rate * 100, "N2") + "%");
        SetFill(gauge, rate);
    };

    SetText(textLevel, info(GameText::TITLE_LEVEL, level) + (showMaxLevelInTextLevel ? "/" + N0(maxLevel) : ""));
    SetText(textCollectExp, expInfo(GameText::TITLE_COLLECT_EXP, heldExp));
    SetText(textNextExp, expInfo(GameText::TITLE_NEXT_EXP, nextExp));
    SetText(textCollectPerNextExp,
            isMax ? LanguageManager::GetText(GameText::TITLE_EXP_MAX) : N0(heldExp) + "/" + N0(nextExp));
    // Passes this component as an ILevel, whose CollectExp includes the preview.
    SetText(textRequireExp, expInfo(GameText::TITLE_REQUIRE_EXP, LevelExpExtention::RequireExp(*this)));
    SetText(textIncreasingExp, "+" + N0(increasingExp));
    // With collectExp 60, increasingExp 20 and nextExp 100, the first gauge stands at 0.4 and the
    // second at 0.6.
    showRate(heldExp, textExpPercent, imageExpGage);
    showRate(collectExp, textIncreasedExpPercent, imageIncreasedExpGage);
}

}  // namespace quarn

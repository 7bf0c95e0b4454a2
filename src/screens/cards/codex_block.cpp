/*
 * Fills a codex card from an item's definition and pays out its collection reward once. The
 * definition's dynamic type decides what is shown: skills for a character, rates for equipment,
 * maximum-level stats for an actor item. Two tables describe the stat rows and serve twice, for
 * the names of the schema fields and for drawing. The preferences record a claimed reward under
 * the item's title, which both the card's label and the claim look up, so titles must be distinct.
 */
#include "screens/cards/codex_block.h"

#include "battle/definitions/base_skill.h"
#include "core/definitions/character_item.h"
#include "core/definitions/equipment_item.h"
#include "core/records/player_progress.h"
#include "core/text/number_text.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"
#include "screens/cards/optional_widgets.h"
#include "service/error_codes.h"

namespace quarn {

namespace {

using Stats = CalculationAttributes;

// Percent multiplies by 100 and keeps one decimal, so 0.125 becomes "12.5%". Whole uses the format
// "0", and Real passes an empty format.
enum class Form { Whole, Real, Percent };

struct CodexStat {
    const char* stem;
    float Stats::*member;
    // Entries that name no form are percentages.
    Form form = Form::Percent;
};

// Entry i describes row i of maxLevelRows, in its field names as well as its value. An entry too
// few would still compile and leave a null name and member at the end, so the table has to be
// complete.
constexpr CodexStat maxLevelStats[CodexBlock::codexRowCount] = {
    {"hp", &Stats::hp, Form::Whole},
    {"atk", &Stats::pAtk, Form::Whole},
    {"def", &Stats::pDef, Form::Whole},
    {"mAtk", &Stats::mAtk, Form::Whole},
    {"mDef", &Stats::mDef, Form::Whole},
    {"spd", &Stats::spd, Form::Whole},
    {"eva", &Stats::eva, Form::Whole},
    {"acc", &Stats::acc, Form::Whole},
    {"rig", &Stats::resistanceChance, Form::Real},
    {"cri", &Stats::critChance},
    {"criDamage", &Stats::critDamageRate},
    {"block", &Stats::blockChance},
    {"blockDamage", &Stats::blockDamageRate},
    {"defRemove", &Stats::pDefRemovePerRate},
    {"mDefRemove", &Stats::mDefRemovePerRate},
};

// Goes with rateRows in the same way. From "res" on the entries read the same members as the table
// above, but resistance is a percentage here: 0.2 appears as "20.0%".
constexpr CodexStat rateStats[CodexBlock::codexRowCount] = {
    {"hp", &Stats::hpRate},
    {"atk", &Stats::pAtkRate},
    {"def", &Stats::pDefRate},
    {"mAtk", &Stats::mAtkRate},
    {"mDef", &Stats::mDefRate},
    {"spd", &Stats::spdRate},
    {"eva", &Stats::evaRate},
    {"acc", &Stats::accRate},
    {"res", &Stats::resistanceChance},
    {"cri", &Stats::critChance},
    {"criDamage", &Stats::critDamageRate},
    {"block", &Stats::blockChance},
    {"blockDamage", &Stats::blockDamageRate},
    {"defRemove", &Stats::pDefRemovePerRate},
    {"mDefRemove", &Stats::mDefRemovePerRate},
};

// Walks the rows and the table in step without checking the table's end, so it needs at least
// codexRowCount entries. A value of exactly 0 hides the row; a negative one is shown.
void ShowRows(const std::array<CodexBlock::CodexRow, CodexBlock::codexRowCount>& rows, const CodexStat* table,
              const Stats& stats) {
    for (const CodexBlock::CodexRow& row : rows) {
        const CodexStat& stat = *table++;
        const float value = stats.*stat.member;
        SetActive(row.panel, value != 0);
        SetText(row.text, stat.form == Form::Percent ? NumberText(value * 100, "0.0") + "%"
                                                     : NumberText(value, stat.form == Form::Whole ? "0" : ""));
    }
}

// The skill lists run parallel but may differ in length. A missing entry becomes null instead of a
// read past the end.
template <class T>
Ref<T> EntryOf(const std::vector<Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void CodexBlock::Describe(Schema<CodexBlock>& schema) {
    schema.Field("isCodex", &CodexBlock::isCodex);
    schema.Field("rewerdBtn", &CodexBlock::rewerdBtn);
    schema.Field("rewerdPanel", &CodexBlock::rewerdPanel);
    schema.Field("rewerdText", &CodexBlock::rewerdText);
    schema.Field("rewerdValueText", &CodexBlock::rewerdValueText);
    schema.Field("equipImage", &CodexBlock::equipImage);
    schema.Field("CharacterImage", &CodexBlock::CharacterImage);
    schema.Field("skillAllPanel", &CodexBlock::skillAllPanel);
    schema.Field("skillCodexBtn", &CodexBlock::skillCodexBtn);
    schema.Field("skillCodexPanel", &CodexBlock::skillCodexPanel);
    schema.Field("skillExCodexPanel", &CodexBlock::skillExCodexPanel);
    schema.Field("skillCodexText", &CodexBlock::skillCodexText);
    schema.Field("skillExCodexText", &CodexBlock::skillExCodexText);
    // Builds two fields a row: the stem "hp" gives hp_Codex_Panel and hp_Codex_Text, and its rate
    // row hp_Rate_Codex_Panel and hp_Rate_Codex_Text. Changing a stem thus renames fields. The
    // accessors copy the row array's member pointer and the index, so they do not depend on the
    // loop's variables.
    auto addRow = [&](const std::string& stem, auto rows, int i) {
        schema.Field(
            stem + "_Codex_Panel", [=](CodexBlock & self) -> auto& { return (self.*rows)[i].panel; });
        schema.Field(
            stem + "_Codex_Text", [=](CodexBlock & self) -> auto& { return (self.*rows)[i].text; });
    };
    for (int i = 0; i < codexRowCount; ++i) {
        addRow(maxLevelStats[i].stem, &CodexBlock::maxLevelRows, i);
        addRow(rateStats[i].stem + std::string("_Rate"), &CodexBlock::rateRows, i);
    }
}

void CodexBlock::SetupCodex(const BaseItem& definition) {
    // A card without a reward button is left untouched even when isCodex is set.
    if (!isCodex || !rewerdBtn)
        return;

    SetupSkills(definition);
    SetupRates(definition);
    if (const auto* actor = dynamic_cast<const BaseActorItem*>(&definition))
        SetupMaxLevelStats(*actor);

    SetActive(CharacterImage, definition.isCodexChar);
    SetActive(equipImage, !definition.isCodexChar);
    if (equipImage && !definition.isCodexChar)
        SetSprite(equipImage->Get<Image>(), definition.icon);

    const bool isUnlocked = PlayerUnlockItem::IsUnlock(definition);
    // Both depend on the unlock alone. A claimed reward keeps its button and only changes the
    // label.
    SetActive(rewerdBtn, isUnlocked);
    SetActive(rewerdPanel, isUnlocked);
    SetText(rewerdValueText, std::to_string(definition.codexRewerdValue));
    SetText(rewerdText, Prefs().Has(definition.title) ? "보상 완료" : "수집 보상");
}

void CodexBlock::SetupSkills(const BaseItem& definition) {
    const auto* character = dynamic_cast<const CharacterItem*>(&definition);
    SetActive(skillCodexBtn, character != nullptr);
    if (!character) {
        SetActive(skillAllPanel, false);
        return;
    }
    // The panels set the count: with two skills and four panels the last two are hidden and their
    // texts emptied, while skills beyond the panels are not shown. A null skill counts as missing.
    for (std::size_t i = 0; i < skillCodexPanel.size(); ++i) {
        const BaseSkill* skill = i < character->skills.size() ? character->skills[i] : nullptr;
        SetActive(skillCodexPanel[i], skill != nullptr);
        SetActive(EntryOf(skillExCodexPanel, i), skill != nullptr);
        SetText(EntryOf(skillCodexText, i), skill ? skill->title : "");
        SetText(EntryOf(skillExCodexText, i), skill ? skill->description : "");
    }
}

// Other items pass through the same rows with default attributes, so the rates of an item shown
// earlier do not linger.
void CodexBlock::SetupRates(const BaseItem& definition) {
    const auto* equipment = dynamic_cast<const EquipmentItem*>(&definition);
    ShowRows(rateRows, rateStats, equipment ? equipment->extraAttributes : Stats{});
}

void CodexBlock::SetupMaxLevelStats(const BaseActorItem& definition) {
    // The end of a curve is its maximum, however many levels it has.
    ShowRows(maxLevelRows, maxLevelStats, definition.attributes.CreateCalculationAttributes(2, 2));
}

// The claim is recorded only after the service call has returned. If that call throws a
// runtime_error, nothing is written and the player can try again.
void CodexBlock::ClaimCollectionReward(const BaseItem& definition) {
    const auto game = GameInstance::Singleton();
    if (Prefs().Has(definition.title))
        return game->ShowMessageDialog("알림", "이미 획득했습니다");
    if (!GameInstance::GameService().CanGrantRewards())
        return game->OnGameServiceError(GameServiceErrorCode::NOT_AVAILABLE);

    try {
        GameInstance::GameService().OpenHardCurrentRewerd(definition.codexRewerdValue);
    } catch (const std::runtime_error& failure) {
        Log::Error(failure.what());
        return game->OnGameServiceError(GameServiceErrorCode::UNKNOW);
    }
    // Only the presence of the key is tested, so the 1 has no meaning of its own. Removing the key
    // would make the reward claimable again.
    Prefs().WriteInt(definition.title, 1);
    Prefs().Save();
    game->ShowMessageDialog("알림", "수집 보상 획득");
}

}  // namespace quarn

/*
 * Trades research material for a bonus on one stat drawn at random. A tap runs LvUpBtn, which
 * takes one Step if a race is set, then saves and redraws. Step checks the cost, changes bonus,
 * material and level as one group, and tells the outcome through Say. The figures live in
 * GameManager and are read again for each redraw, so the screen keeps no copy of its own.
 */
#include "features/research/research.h"

#include "core/text/number_text.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace quarn {
namespace {

// Describe uses the field name and Step the message, both by the stat's number, so a row has to
// move together with its enumerator.
struct StatRow {
    const char* field;
    const char* message;
};

// In the order of `ResearchStat`.
constexpr std::array<StatRow, researchStatCount> statRows{{
    {"hpText", "체력 연구가 완료됐습니다"},
    {"atkText", "물리공격 연구가 완료됐습니다"},
    {"defText", "물리방어 연구가 완료됐습니다"},
    {"mAtkText", "마법공격 연구가 완료됐습니다"},
    {"mDefText", "마법방어 연구가 완료됐습니다"},
    {"spdText", "스피드 연구가 완료됐습니다"},
    {"evaText", "회피 연구가 완료됐습니다"},
    {"accText", "명중 연구가 완료됐습니다"},
    {"criText", "크리티컬 연구가 완료됐습니다"},
    {"criDamageText", "크리데미지 연구가 완료됐습니다"},
}};

constexpr std::int64_t costPerLevel = 50;
constexpr float percentPerStep = 0.1f;

std::int64_t CostOfNextStep(Race race) {
    return GameManager::ResearchLv(race) * costPerLevel;
}

// The draws 0 and researchStatCount both come out as stat 0, while each other stat has a single
// draw.
int DrawStat() {
    // One lot more than there are stats: the spare one makes hit points twice as likely.
    return Platform::Current().random.Range(0, researchStatCount + 1) % researchStatCount;
}

}  // namespace

void Research::Describe(Schema<Research>& schema) {
    schema.Field("race", &Research::race);
    schema.Field("audio", &Research::audio).Required();
    schema.Field("lvUpBtn", &Research::lvUpBtn);
    schema.Field("playerGoldText", &Research::playerGoldText).Required();
    schema.Field("researchGoldText", &Research::researchGoldText).Required();
    for (int i = 0; i < researchStatCount; ++i)
        schema
            .Field(
                statRows[i].field, [i](Research & self) -> auto& { return self.statTexts[i]; })
            .Required();
    schema.Field("exText", &Research::exText);
    schema.Action("UiUpdate", &Research::UiUpdate);
    schema.Action("LvUpBtn", &Research::LvUpBtn);
}

void Research::OnEnable() {
    UiUpdate();
    Say("");
}

void Research::UiUpdate() {
    playerGoldText->SetValue(NumberText(GameManager::ResearchGold()));
    // With no race to read them for, the stat and cost labels keep the text they have.
    if (!race)
        return;
    for (int i = 0; i < researchStatCount; ++i)
        statTexts[i]->SetValue("+" + NumberText(GameManager::Research(*race, ResearchStat(i)), "0.0") + "%");
    researchGoldText->SetValue("필요:" + NumberText(CostOfNextStep(*race)) + "개");
}

void Research::LvUpBtn() {
    if (race)
        Step();
    Prefs().Save();
    UiUpdate();
}

void Research::Step() {
    // Taken before the level goes up, since the level sets the price: at level 3 with 200
    // material, 150 is spent, 50 stays, and the next step asks for 200.
    const std::int64_t cost = CostOfNextStep(*race);
    if (GameManager::ResearchGold() < cost)
        return Say("연구재료가 부족합니다 상점에서 골드와 교환하세요");

    const int drawn = DrawStat();
    const auto stat = ResearchStat(drawn);
    Prefs().SaveTogether([&] {
        GameManager::SetResearch(*race, stat, GameManager::Research(*race, stat) + percentPerStep);
        GameManager::SetResearchGold(static_cast<int>(GameManager::ResearchGold() - cost));
        GameManager::SetResearchLv(*race, GameManager::ResearchLv(*race) + 1);
    });

    Say(statRows[drawn].message);
    audio->Play();
    // A clip on the label draws the eye to the one value that has changed.
    if (auto* flourish = statTexts[drawn]->Self().Get<ClipPlayer>())
        flourish->Play();
}

// Content may leave exText out, unlike the other labels, and messages are then dropped.
void Research::Say(std::string_view message) {
    if (exText)
        exText->SetValue(message);
}

}  // namespace quarn

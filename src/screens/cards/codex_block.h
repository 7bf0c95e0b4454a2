// The part of an item card that only the codex shows: skills, stats at the highest level and the collection reward.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace quarn {

class BaseActorItem;
class BaseItem;
class Text;

class CodexBlock {
public:
    struct CodexRow {
        Ref<Object> panel;
        Ref<Text> text;
    };

    static constexpr int codexRowCount = 15;

    /// The block is drawn only with this flag and a `rewerdBtn`.
    bool isCodex = false;
    /// Shown once the player has owned the item.
    Ref<Object> rewerdBtn, rewerdPanel;
    Ref<Text> rewerdText, rewerdValueText;
    /// `CharacterImage` shows for a definition with `isCodexChar`; otherwise `equipImage` does, with the item's icon.
    Ref<Object> equipImage, CharacterImage;
    Ref<Object> skillAllPanel, skillCodexBtn;
    /// An entry a skill: titles, and descriptions. Skills beyond the entries are left out.
    std::vector<Ref<Object>> skillCodexPanel, skillExCodexPanel;
    std::vector<Ref<Text>> skillCodexText, skillExCodexText;
    /// Content writes `hp_Codex_Panel` and `hp_Codex_Text`.
    std::array<CodexRow, codexRowCount> maxLevelRows;
    /// Content writes `hp_Rate_Codex_Panel` and `hp_Rate_Codex_Text`.
    std::array<CodexRow, codexRowCount> rateRows;

    static void Describe(Schema<CodexBlock>& schema);

protected:
    void SetupCodex(const BaseItem& definition);
    /// Pays once for each title, on this device.
    static void ClaimCollectionReward(const BaseItem& definition);

private:
    void SetupSkills(const BaseItem& definition);
    void SetupRates(const BaseItem& definition);
    void SetupMaxLevelStats(const BaseActorItem& definition);
};

}  // namespace quarn

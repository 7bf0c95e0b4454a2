// A goal, and what reaching it pays.
#pragma once

#include <vector>

#include "core/definitions/base_game_data.h"
#include "core/definitions/item_amount.h"

namespace quarn {

// Defines a goal as a kind of progress and the amount of it to reach, together with the currency,
// experience and items it pays.
enum class AchievementType {
    TotalClearStage,
    TotalClearStageRating,
    CountLevelUpCharacter,
    CountLevelUpEquipment,
    CountEvolveCharacter,
    CountEvolveEquipment,
    CountRevive,
    CountUseHelper,
    CountWinStage,
    CountWinDuel,
};

// The names stand in the order of the enum, parted by spaces, so a new kind goes into both at the
// same place. The space that ends the first literal matters: without it CountEvolveCharacter and
// CountEvolveEquipment would join into one name.
constexpr const char* EnumNames(AchievementType) {
    return "TotalClearStage TotalClearStageRating CountLevelUpCharacter CountLevelUpEquipment CountEvolveCharacter "
           "CountEvolveEquipment CountRevive CountUseHelper CountWinStage CountWinDuel";
}

class Achievement : public BaseGameData {
public:
    Sprite icon;
    AchievementType type = AchievementType::TotalClearStage;
    int targetAmount = 0;
    int rewardSoftCurrency = 0;
    int rewardHardCurrency = 0;
    int rewardPlayerExp = 0;
    std::vector<ItemAmount> rewardItems;

    std::string ToJson() const;

    static void Describe(Schema<Achievement>& schema);
};

}  // namespace quarn

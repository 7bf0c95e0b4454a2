// Works out how a player's achievement records advance. It stores nothing, and no operation calls it.
#pragma once

#include "core/definitions/achievement.h"
#include "core/records/player_progress.h"

namespace quarn {

class OfflineAchievementHelpers {
public:
    using Records = std::vector<std::shared_ptr<PlayerAchievement>>;
    using ClearStages = std::vector<std::shared_ptr<PlayerClearStage>>;

    /// For the caller to store. The updated records are the given ones, changed in place.
    struct Changes {
        Records createPlayerAchievements;
        Records updatePlayerAchievements;
    };

    /// In the database's order.
    static std::vector<const Achievement*> FilterAchievements(AchievementType type);
    /// By achievement id.
    static std::unordered_map<std::string, std::shared_ptr<PlayerAchievement>> FilterPlayerAchievements(
        const std::vector<const Achievement*>& achievements, const Records& playerAchievements);

    static Changes UpdateTotalClearStage(const std::string& playerId, const Records& playerAchievements,
                                         const ClearStages& playerClearStages);
    static Changes UpdateTotalClearStageRating(const std::string& playerId, const Records& playerAchievements,
                                               const ClearStages& playerClearStages);
    /// Counts one more for each achievement of one of the eight `Count...` types, also past its target.
    static Changes UpdateCountingProgress(const std::string& playerId, const Records& playerAchievements,
                                          AchievementType type);

    /// `UpdateCountingProgress` for one type, so that a caller writes `UpdateCountRevive(playerId,
    /// playerAchievements)`.
    struct Counter {
        AchievementType type;

        Changes operator()(const std::string& playerId, const Records& playerAchievements) const {
            return UpdateCountingProgress(playerId, playerAchievements, type);
        }
    };

    static constexpr Counter UpdateCountLevelUpCharacter{AchievementType::CountLevelUpCharacter};
    static constexpr Counter UpdateCountLevelUpEquipment{AchievementType::CountLevelUpEquipment};
    static constexpr Counter UpdateCountEvolveCharacter{AchievementType::CountEvolveCharacter};
    static constexpr Counter UpdateCountEvolveEquipment{AchievementType::CountEvolveEquipment};
    static constexpr Counter UpdateCountRevive{AchievementType::CountRevive};
    static constexpr Counter UpdateCountUseHelper{AchievementType::CountUseHelper};
    static constexpr Counter UpdateCountWinStage{AchievementType::CountWinStage};
    static constexpr Counter UpdateCountWinDuel{AchievementType::CountWinDuel};
};

}  // namespace quarn

/*
 * Computes the new progress of achievement records and returns which of them to insert and which
 * to update, without touching a store. The update methods choose an achievement type and a rule
 * for the new progress, and `Update` applies the rule to each achievement of that type. The two
 * clear-stage totals are worked out afresh from the given stages, so repeating them changes
 * nothing, while a counter advances at every call. The records and stages must belong to the one
 * player, because nothing here filters by player.
 */
#include "service/local/offline_achievement_helpers.h"

#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"

namespace quarn {
namespace {

using Helpers = OfflineAchievementHelpers;

/// `advance` turns the old progress, which is 0 for a new record, into the new.
template <class Advance>
Helpers::Changes Update(const std::string& playerId, const Helpers::Records& playerAchievements, AchievementType type,
                        Advance advance) {
    const auto achievements = Helpers::FilterAchievements(type);
    auto known = Helpers::FilterPlayerAchievements(achievements, playerAchievements);
    Helpers::Changes changes;
    for (const Achievement* achievement : achievements) {
        // For an achievement without a record, `[]` adds a null pointer, and the reference lets
        // the new record take its place.
        auto& record = known[achievement->Id()];
        // The list has to be chosen before the record is created: afterwards `record` is no longer
        // null, and a new one would land among the updates.
        auto& list = record ? changes.updatePlayerAchievements : changes.createPlayerAchievements;
        if (!record)
            record = std::make_shared<PlayerAchievement>(
                PlayerAchievement{.playerId = playerId, .dataId = achievement->Id()});
        // The caller's own record changes here, before anything is stored, so it runs ahead of the
        // save if storing then fails.
        record->progress = advance(record->progress);
        list.push_back(record);
    }
    return changes;
}

}  // namespace

std::vector<const Achievement*> OfflineAchievementHelpers::FilterAchievements(AchievementType type) {
    std::vector<const Achievement*> achievements;
    for (const Achievement* achievement : Database().Achievements())
        if (achievement->type == type)
            achievements.push_back(achievement);
    return achievements;
}

std::unordered_map<std::string, std::shared_ptr<PlayerAchievement>> OfflineAchievementHelpers::FilterPlayerAchievements(
    const std::vector<const Achievement*>& achievements, const Records& playerAchievements) {
    std::unordered_map<std::string, std::shared_ptr<PlayerAchievement>> found;
    // Records of other achievement types are left out. Of two records with the same `dataId`,
    // `emplace` keeps the first, and the second stays untouched.
    for (const auto& record : playerAchievements)
        for (const Achievement* achievement : achievements)
            if (achievement->Id() == record->dataId)
                found.emplace(record->dataId, record);
    return found;
}

Helpers::Changes OfflineAchievementHelpers::UpdateTotalClearStage(const std::string& playerId,
                                                                  const Records& playerAchievements,
                                                                  const ClearStages& playerClearStages) {
    return Update(playerId, playerAchievements, AchievementType::TotalClearStage,
                  [&](int) { return static_cast<int>(playerClearStages.size()); });
}

Helpers::Changes OfflineAchievementHelpers::UpdateTotalClearStageRating(const std::string& playerId,
                                                                        const Records& playerAchievements,
                                                                        const ClearStages& playerClearStages) {
    int stars = 0;
    // Ratings of 3, 2 and 1 give 6; a sum too large for an `int` stops at the limit and does not
    // wrap.
    for (const auto& stage : playerClearStages)
        stars = SaturatingAdd(stars, stage->bestRating);
    return Update(playerId, playerAchievements, AchievementType::TotalClearStageRating, [&](int) { return stars; });
}

Helpers::Changes OfflineAchievementHelpers::UpdateCountingProgress(const std::string& playerId,
                                                                   const Records& playerAchievements,
                                                                   AchievementType type) {
    // A new record starts from 0, so its first event creates it with a progress of 1.
    return Update(playerId, playerAchievements, type, [](int progress) { return SaturatingAdd(progress, 1); });
}

}  // namespace quarn

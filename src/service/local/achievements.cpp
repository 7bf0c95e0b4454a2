// Claiming the reward of an achievement whose stored progress has reached its target.
#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {

void LocalGameService::DoEarnAchievementReward(const Credentials& login, const std::string& achievementId,
                                               OnFinish<EarnAchievementResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const Achievement* goal = Database().Achievements().Find(achievementId);
        if (!goal)
            return Failure<EarnAchievementResult>(GameServiceErrorCode::INVALID_ACHIEVEMENT_DATA);
        // A missing record means no progress. The earned flag is tested before the amount, so a
        // claimed reward answers ACHIEVEMENT_EARNED even if the target now lies above the
        // progress. With a target of 10, a progress of 9 is refused and 10 is enough.
        const auto record = store->GetPlayerAchievement(player.id, goal->Id());
        if (record && record->earned)
            return Failure<EarnAchievementResult>(GameServiceErrorCode::ACHIEVEMENT_EARNED);
        if (!record || record->progress < goal->targetAmount)
            return Failure<EarnAchievementResult>(GameServiceErrorCode::ACHIEVEMENT_UNDONE);

        EarnAchievementResult result;
        result.rewardPlayerExp = goal->rewardPlayerExp;
        player.exp = SaturatingAdd(player.exp, goal->rewardPlayerExp);
        store->Update(player);
        // Copied after the experience is added, so that the answer shows the new total.
        result.player = player.Clone();
        Inventory(*store, player.id)
            .Reward(goal->rewardSoftCurrency, goal->rewardHardCurrency, goal->rewardItems, result);
        // This saved flag is what makes a second claim fail, so it must be stored whenever the
        // reward is given.
        record->earned = true;
        store->QueryUpdatePlayerAchievement(*record);
        return result;
    });
}

}  // namespace quarn

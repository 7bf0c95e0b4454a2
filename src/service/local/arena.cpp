// Duels against the built-in players, who also serve as helpers.
#include <algorithm>
#include <ranges>

#include "core/definitions/game_database.h"
#include "core/stats/saturating.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {
namespace {

// The arena stamina that starting one duel takes.
constexpr int duelCost = 1;

}  // namespace

void LocalGameService::DoArenaGetOpponentList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    Answer(login, onFinish, [&](Player&) {
        const auto& rivals = Database().fakePlayers;
        // The score is made 64 bits wide before it is multiplied, which leaves room for a product
        // beyond the range of `int`. A factor of 0 puts the bar at 0.
        const auto lowestScore = std::int64_t{Player::CurrentPlayer()->arenaScore} * differences.rivalScoreFactor;
        FriendListResult result;
        // Rivals are taken in the order of the database, not by closeness of score. Capping the
        // count at the size keeps a very large limit from turning negative when it becomes the
        // signed count of the view.
        for (const FakePlayer& rival : std::views::take(rivals, std::min(rivals.size(), differences.rivalsLookedAt))) {
            const bool isComplete = rival.level > 0 && rival.mainCharacter && rival.mainCharacterLevel > 0;
            if (isComplete && rival.arenaScore >= lowestScore && result.list.size() < differences.rivalsOffered)
                result.list.push_back(rival.MakePlayer());
        }
        return result;
    });
}

void LocalGameService::DoGetHelperList(const Credentials& login, OnFinish<FriendListResult> onFinish) {
    DoArenaGetOpponentList(login, std::move(onFinish));
}

void LocalGameService::DoStartDuel(const Credentials& login, const std::string& targetPlayerId,
                                   OnFinish<StartDuelResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        // Looked up before the battle starts, so an unknown opponent costs no stamina.
        const FakePlayer* opponent = Database().FakePlayers().Find(targetPlayerId);
        if (!opponent)
            return Failure<StartDuelResult>(GameServiceErrorCode::INVALID_PLAYER_DATA);
        const auto start = StartBattle(player, EBattleType::Arena, targetPlayerId, StaminaKind::Arena, duelCost);
        if (!start.Success())
            return Failure<StartDuelResult>(start.error);

        StartDuelResult result{.stamina = start.stamina, .session = start.session};
        // A character that yields no item is left out, so the list can be shorter than the
        // opponent's line-up.
        for (const FakePlayerCharacter& character : opponent->arenaCharacters)
            if (auto item = character.MakeAsItem())
                result.opponentCharacters.push_back(std::move(item));
        return result;
    });
}

void LocalGameService::DoFinishDuel(const Credentials& login, const std::string& session, EBattleResult battleResult,
                                    int deadCharacters, OnFinish<FinishDuelResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const auto battle = FindOpenBattle(player, EBattleType::Arena, session);
        if (!battle)
            return Failure<FinishDuelResult>(GameServiceErrorCode::INVALID_BATTLE_SESSION);

        // Any result other than a win lowers the score.
        const bool isWin = battleResult == EBattleResult::Win;
        // Level and rank follow from the score, so both are read before it changes.
        const int oldLevel = player.ArenaLevel();
        const ArenaRank* oldRank = player.ArenaRank();

        FinishDuelResult result;
        result.rating = EndBattle(*battle, battleResult, deadCharacters);
        result.updateScore = isWin ? Database().arenaWinScoreIncrease : -Database().arenaLoseScoreDecrease;
        player.arenaScore = SaturatingAdd(player.arenaScore, result.updateScore);
        store->Update(player);
        // Read back, because a store may not keep a score below 0.
        result.player = store->FindById<Player>(player.id);

        // The rank that is left behind pays, and only the first time.
        const int level = player.ArenaLevel();
        // Rising from level 2 to 3 with a season's best of 2 pays the reward of the old rank and
        // sets the best to 3. Falling back and reaching 3 again pays nothing, as 3 is not above 3.
        // A jump over several levels still pays one rank.
        if (isWin && oldRank && level > oldLevel && level > player.highestArenaRankCurrentSeason) {
            player.highestArenaRankCurrentSeason = level;
            // The overall best may already be higher than the season's, so it is never lowered
            // here.
            player.highestArenaRank = std::max(player.highestArenaRank, level);
            store->Update(player);
            // Otherwise the answer keeps the copy read back earlier, which lacks the new best
            // ranks.
            if (differences.duelAnswersNewBestRanks)
                result.player = player.Clone();
            Inventory(*store, player.id)
                .Reward(oldRank->rewardSoftCurrency, oldRank->rewardHardCurrency, oldRank->rewardItems, result);
        }
        return result;
    });
}

}  // namespace quarn

// Stamina, stages and duels.
#include "core/settings/game_manager.h"
#include "service/local/local_back_end.h"

namespace quarn {
namespace {

// A point comes back after 300 seconds, up to 10, and the recovery is counted before the cost is
// taken. With 3 points and 1799 seconds, 1799 / 300 gives 5, so 8 less 2 leaves 6. A time in the
// future gives nothing, and 15 points are not cut down to 10. In the last case 2^32 points are
// due, which would become 0 in 32 bits, so the cap must be applied before narrowing.
TEST_P(LocalBackEnd, SpendsStaminaThatHasRecoveredMeanwhile) {
    const struct {
        int stored;
        std::int64_t secondsAgo;
        int left;  // After a cost of 2; -1 when it is refused.
        bool clockRestarts;
    } cases[] = {{10, 9999, 8, true}, {3, 1799, 6, true},    {3, 299, 1, false},    {1, 299, -1, false},
                 {1, 300, 0, true},   {1, -9999, -1, false}, {15, 9999, 13, false}, {0, 300LL << 32, 8, true}};
    for (const auto& [stored, secondsAgo, left, clockRestarts] : cases) {
        SCOPED_TRACE(testing::Message() << stored << " points, " << secondsAgo << " seconds ago");
        // Each case overwrites the stored pool directly, so none depends on what the one before it
        // left.
        Store().Update(PlayerStamina{.playerId = Player::CurrentPlayerId(),
                                     .dataId = "STAGE_STAMINA",
                                     .amount = stored,
                                     .recoveredTime = startTime - secondsAgo});
        const auto start = Ask(&Service::StartStage, "meadow");
        EXPECT_EQ(start.error, left < 0 ? Code::NOT_ENOUGH_STAGE_STAMINA : "");
        EXPECT_EQ(Pool("STAGE_STAMINA"), left < 0 ? stored : left);
        // The clock restarts when points were recovered or the pool was full. Otherwise it keeps
        // its old time, so the 299 seconds already waited still count towards the next point.
        if (start.stamina) {
            EXPECT_EQ(start.stamina->recoveredTime, clockRestarts ? startTime : startTime - secondsAgo);
        }
    }
    // The vault draws on a pool of its own, which one start empties.
    EXPECT_EQ(Ask(&Service::StartStage, "vault").stamina->dataId, "GOLDSTAGE_STAMINA");
    EXPECT_EQ(Pool("GOLDSTAGE_STAMINA"), 0);
    engine->platform.calendar.Skip(2);
    Ask(&Service::ValidateLoginToken, false);
    EXPECT_EQ(Pool("GOLDSTAGE_STAMINA"), 2);
}

TEST_P(LocalBackEnd, RatesAWinByItsFallenAndKeepsTheBest) {
    // No fallen gives three stars, one gives two, more give one, and a negative count is taken as
    // none. The order matters: the third win earns one star after a win with two, so the best must
    // stay at 2.
    for (auto [fallen, stars, best] : {std::tuple{5, 1, 1}, {1, 2, 2}, {2, 1, 2}, {-4, 3, 3}, {0, 3, 3}}) {
        const auto win = WinStage(fallen);
        EXPECT_EQ(win.rating, stars) << fallen << " fallen";
        EXPECT_EQ(Ask(&Service::GetClearStageList).list.at(0)->bestRating, best);
    }
}

TEST_P(LocalBackEnd, PaysAWinWithItsBoosts) {
    // Moving a character leaves an empty slot behind.
    Ask(&Service::SetFormation, IdOf("cleric"), "STAGE_FORMATION_A", 4);

    // The party is the knight at 0, an empty slot at 1 and the cleric at 4. One store shares 100
    // experience among three slots, 100 / 3 = 33, while the document store counts the two
    // characters and gives 50.
    const auto plain = WinStage();
    EXPECT_EQ(plain.player->exp, 10);
    EXPECT_EQ(plain.rewardCharacterExp, Either(33, 50));
    EXPECT_EQ(plain.updateItems.size(), 2u);
    ASSERT_EQ(plain.rewardItems.size(), 1u);
    EXPECT_EQ(plain.createItems.at(0)->id, IdOf("slime"));
    EXPECT_EQ(plain.updateCurrencies.at(0)->amount, 1040);

    // Either kind of boost doubles its reward: gold goes from 40 to 80, player experience from 10
    // to 20. The character share grows to 200 / 3 = 66 in one store but stays at 50 in the
    // document store. Gems are not boosted, so two wins bring 10 to 12.
    GameManager::SetRewardValue(Boost::Exp, 1);
    GameManager::SetAdsXValue(Boost::Gold, 1);
    EXPECT_EQ(WinStage().rewardSoftCurrency, 80);
    EXPECT_EQ(StoredPlayer()->exp, 30);
    EXPECT_EQ(Owned("cleric").at(0)->exp, Either(33 + 66, 50 + 50));
    EXPECT_EQ(Balance("GOLD"), 1120);
    EXPECT_EQ(Balance("GEM"), 12);
}

TEST_P(LocalBackEnd, FinishesASessionOnceAndOnlyAsItsOwnKind) {
    const auto finish = [&](const std::string& session) {
        return Ask(&Service::FinishStage, session, EBattleResult::Win, 0).error;
    };
    // Once the second stage has started, the first stage session can no longer be finished. The
    // duel opened between them remains open and is finished further down.
    const auto abandoned = Ask(&Service::StartStage, "meadow").session;
    const auto duel = Ask(&Service::StartDuel, "Fake_Rook").session;
    const auto stage = Ask(&Service::StartStage, "meadow").session;

    for (const std::string& session : {abandoned, duel, std::string()})
        EXPECT_EQ(finish(session), Code::INVALID_BATTLE_SESSION);
    // Finishing a session as the wrong kind is refused without using it up, so the next line can
    // still finish it as a stage.
    EXPECT_EQ(Ask(&Service::FinishDuel, stage, EBattleResult::Win, 0).error, Code::INVALID_BATTLE_SESSION);
    EXPECT_EQ(Ask(&Service::FinishStage, stage, EBattleResult::Lose, 0).error, "");
    EXPECT_EQ(finish(stage), Code::INVALID_BATTLE_SESSION);
    EXPECT_EQ(Ask(&Service::FinishDuel, duel, EBattleResult::Win, 0).error, "");
    EXPECT_EQ(Ask(&Service::FinishDuel, duel, EBattleResult::Win, 0).error, Code::INVALID_BATTLE_SESSION);

    // A refusal keeps what was written before its check.
    const auto vault = Ask(&Service::StartStage, "vault").session;
    // The refused start has already closed the earlier vault session, since that happens before
    // the stamina is checked. The session therefore cannot be finished, although no new one took
    // its place.
    EXPECT_EQ(Ask(&Service::StartStage, "vault").error, Code::NOT_ENOUGH_STAGE_STAMINA);
    EXPECT_EQ(finish(vault), Code::INVALID_BATTLE_SESSION);

    // The session itself is valid here; only its stage has gone from the rules. Setup has to
    // follow the change so that lookups no longer find the stage.
    const auto removed = Ask(&Service::StartStage, "meadow").session;
    Rules().stages.clear();
    Rules().Setup();
    EXPECT_EQ(finish(removed), Code::INVALID_STAGE_DATA);
    EXPECT_EQ(Balance("GOLD"), 1000);
}

TEST_P(LocalBackEnd, RevivesWhileTheGemsLast) {
    // The player starts with 10 gems and a revival costs 5, so the second call spends the last
    // ones and the third is refused with the balance left at 0.
    EXPECT_EQ(Ask(&Service::ReviveCharacters).updateCurrencies.at(0)->amount, 5);
    EXPECT_EQ(Ask(&Service::ReviveCharacters).error, "");
    EXPECT_EQ(Ask(&Service::ReviveCharacters).error, Code::NOT_ENOUGH_HARD_CURRENCY);
    EXPECT_EQ(Balance("GEM"), 0);
}

// The argument to assign is a copy, because a vector must not be assigned from a reference to one
// of its own elements.
TEST_P(LocalBackEnd, OffersRivalsByScore) {
    // Fourteen, scoring 0 to 1300; the second has no character.
    Rules().fakePlayers.assign(14, FakePlayer(Rules().fakePlayers[0]));
    for (int i = 0; i < 14; ++i)
        Rules().fakePlayers[i].arenaScore = i * 100;
    Rules().fakePlayers[1].mainCharacter = nullptr;

    for (auto [mine, count, lowest] : {std::tuple{0, Either(11u, 9u), 0}, {400, Either(10u, 2u), Either(400, 800)}}) {
        // The score is set only on the client's player, and the list of rivals follows it. At 400,
        // one store offers the ten who score 400 to 1300, and the document store offers two,
        // starting at 800.
        Player::CurrentPlayer()->arenaScore = mine;
        const auto rivals = Ask(&Service::GetArenaOpponentList).list;
        ASSERT_EQ(rivals.size(), count);
        EXPECT_EQ(rivals[0]->arenaScore, lowest);
        EXPECT_EQ(Ask(&Service::GetHelperList).list.size(), count);
    }
}

TEST_P(LocalBackEnd, MovesTheArenaScoreAndPaysARankOnce) {
    EXPECT_EQ(Ask(&Service::StartDuel, "Fake_Nobody").error, Code::INVALID_PLAYER_DATA);
    EXPECT_EQ(Ask(&Service::StartDuel, "Fake_Rook").opponentCharacters.at(0)->Level(), 2);

    // A win adds 30 and a loss takes 20, so the score runs 30, 60, 40, 70. The second win reaches
    // rank 1 and pays 111; the last one pays nothing more, which leaves 1111 gold.
    EXPECT_EQ(Duel(EBattleResult::Win).rewardSoftCurrency, 0);
    const auto rankUp = Duel(EBattleResult::Win);
    EXPECT_EQ(rankUp.rewardSoftCurrency, 111);
    EXPECT_EQ(rankUp.rewardItems.size(), 1u);
    // The document store answers with the player as it was before the new rank was set, so only
    // the stored record shows rank 1 in both stores.
    EXPECT_EQ(rankUp.player->highestArenaRank, Either(1, 0));
    EXPECT_EQ(StoredPlayer()->highestArenaRank, 1);
    EXPECT_EQ(Duel(EBattleResult::Lose).player->arenaScore, 40);
    EXPECT_EQ(Duel(EBattleResult::Win).player->arenaScore, 70);
    EXPECT_EQ(Balance("GOLD"), 1111);

    Rules().arenaLoseScoreDecrease = 80;
    const auto fall = Duel(EBattleResult::Lose);
    // The change is reported in full as -80 even where the score is held at 0: from 70 it would
    // fall to -10, which the document store does not keep.
    EXPECT_EQ(fall.updateScore, -80);
    EXPECT_EQ(fall.player->arenaScore, Either(-10, 0));
    EXPECT_EQ(Ask(&Service::StartDuel, "Fake_Rook").error, Code::NOT_ENOUGH_ARENA_STAMINA);
}

TEST_P(LocalBackEnd, PaysOnlyTheRankThatIsLeftWhenAWinClimbsTwo) {
    Rules().arenaWinScoreIncrease = 300;
    // One win lifts the score to 300 and the rank from 0 to 2. It pays the same 111 as a climb
    // from 0 to 1, with nothing added for the second step, though both rank records move to 2.
    const auto climb = Duel(EBattleResult::Win);
    EXPECT_EQ(climb.rewardSoftCurrency, 111);
    EXPECT_EQ(StoredPlayer()->highestArenaRank, 2);
    EXPECT_EQ(StoredPlayer()->highestArenaRankCurrentSeason, 2);

    // Without ranks the score still moves.
    Rules().arenaRanks.clear();
    Rules().Setup();
    const auto unranked = Duel(EBattleResult::Win);
    EXPECT_EQ(unranked.updateScore, 300);
    EXPECT_EQ(unranked.rewardSoftCurrency, 0);
    // With nothing to pay, the answer lists no currency at all rather than an unchanged balance.
    EXPECT_TRUE(unranked.updateCurrencies.empty());
    EXPECT_EQ(StoredPlayer()->arenaScore, 600);
}

}  // namespace
}  // namespace quarn

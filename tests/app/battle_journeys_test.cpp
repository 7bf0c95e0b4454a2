// The journeys through a battle that a script cannot tell, because their taps depend on how the fight goes.
#include "battle/combatants/character_entity.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/records/records.h"
#include "player/targets.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

class BattleJourney : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    BattleJourney() {
        SetOptions("--backend " + GetParam());
        Play("# include new_guest\n# include start_first_stage");
    }

    /// Attacks the first marked foe at every turn.
    void FightByHandUntil(std::string_view ending, const std::function<void()>& meddle = {}) {
        for (int look = 0; !ScriptedPlayer::CanRead(ending); ++look) {
            ASSERT_LT(look, 1000) << "no " << ending;
            if (meddle)
                meddle();
            const auto targets = ReachableTargets();
            if (const auto foe = std::ranges::find(targets, "world", &ReachableControl::kind); foe != targets.end())
                player->Tap(foe->label);
            player->Wait(0.25);
        }
    }

    /// Gold, gems, the player's experience, the party's, and the number of items.
    static std::array<int, 5> Possessions() {
        int partyExp = 0;
        for (const auto& [id, item] : PlayerItem::DataMap())
            partyExp += item->exp;
        return {PlayerCurrency::SoftCurrency()->amount, PlayerCurrency::HardCurrency()->amount,
                Player::CurrentPlayer()->exp, partyExp, static_cast<int>(PlayerItem::DataMap().size())};
    }

    void ExpectTheSameAfterARestart() {
        Play("tap Home\nuntil 5 Adventure");
        const auto before = Possessions();
        Play("# restart\n# include resume");
        EXPECT_EQ(Possessions(), before);
        EXPECT_TRUE(PlayerClearStage::TryGetData("meadow_1"));
    }
};

TEST_P(BattleJourney, AManualWinPaysAndItsRewardsLast) {
    const auto atFirst = Possessions();
    FightByHandUntil("Victory");
    EXPECT_THAT(Possessions(), testing::Pointwise(testing::Gt(), atFirst));
    ExpectTheSameAfterARestart();
}

TEST_P(BattleJourney, ALostStageIsRevivedForGemsAndThenWon) {
    // No party loses the first stage unless its foes never tire.
    FightByHandUntil("Defeat", [] {
        GamePlayManager::Current()->foeFormation->Revive();
        for (CharacterEntity* hero : GamePlayManager::Current()->playerFormation->Living())
            hero->SetHp(1);
    });
    Play("expect 300\ntap Revive");
    EXPECT_EQ(PlayerCurrency::HardCurrency()->amount, 280);

    FightByHandUntil("Victory");
    EXPECT_LT(PlayerCurrency::HardCurrency()->amount, 300);
    ExpectTheSameAfterARestart();
}

INSTANTIATE_TEST_SUITE_P(Local, BattleJourney, testing::Values("sql", "document"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quarn

// Starting and finishing a stage, what a win pays, and the revive.
#include "core/definitions/game_database.h"
#include "core/settings/game_manager.h"
#include "core/stats/saturating.h"
#include "engine/platform/platform.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {
namespace {

// Doubles `amount` while `boost` is active and returns it unchanged otherwise, so 150 becomes 300.
// The doubling is a saturating sum, because a plain `amount * 2` could overflow an int.
int Boosted(Boost boost, int amount) {
    return GameManager::IsBoosted(boost) ? SaturatingAdd(amount, amount) : amount;
}

void DrawLoot(const BaseStage& stage, Inventory inventory, Rewards& rewards) {
    Random& random = Platform::Current().random;
    const int softCurrency = random.Range(stage.randomSoftCurrencyMinAmount, stage.randomSoftCurrencyMaxAmount);
    const int hardCurrency = random.Range(stage.randomHardCurrencyMinAmount, stage.randomHardCurrencyMaxAmount);
    std::vector<ItemAmount> dropped;
    // Entries are rolled independently, so one win can drop several items or none. With a rate of
    // 0.25 a roll of 0.2 drops the item and a roll of 0.3 does not. An entry without an item is
    // skipped before a random number is drawn.
    for (const ItemDrop& drop : stage.rewardItems)
        if (drop.item && random.Value() <= drop.randomRate)
            dropped.push_back(drop);
    // The gold boost applies to the soft currency; the hard currency is paid as drawn.
    inventory.Reward(Boosted(Boost::Gold, softCurrency), hardCurrency, dropped, rewards);
}

}  // namespace

// The stage is looked up first because its cost supplies the stamina kind and amount for
// `StartBattle`. An unknown id therefore ends the call before a battle is started.
void LocalGameService::DoStartStage(const Credentials& login, const std::string& stageDataId,
                                    OnFinish<StartStageResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const BaseStage* stage = Database().Stages().Find(stageDataId);
        if (!stage)
            return Failure<StartStageResult>(GameServiceErrorCode::INVALID_STAGE_DATA);
        const StaminaCost cost = stage->Cost();
        return StartBattle(player, EBattleType::Stage, stageDataId, cost.kind, cost.amount);
    });
}

void LocalGameService::DoFinishStage(const Credentials& login, const std::string& session, EBattleResult battleResult,
                                     int deadCharacters, OnFinish<FinishStageResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const auto battle = FindOpenBattle(player, EBattleType::Stage, session);
        if (!battle)
            return Failure<FinishStageResult>(GameServiceErrorCode::INVALID_BATTLE_SESSION);
        // The stage comes from the stored battle, not from the caller, so the rewards are those of
        // the stage that was started.
        const BaseStage* stage = Database().Stages().Find(battle->dataId);
        if (!stage)
            return Failure<FinishStageResult>(GameServiceErrorCode::INVALID_STAGE_DATA);

        FinishStageResult result;
        // Runs for a loss too, so a lost battle is closed and rated before the early return. Both
        // lookups come first, since their failures return without ending the battle.
        result.rating = EndBattle(*battle, battleResult, deadCharacters);
        if (battleResult != EBattleResult::Win)
            return result;

        result.rewardPlayerExp = Boosted(Boost::Exp, stage->rewardPlayerExp);
        player.exp = SaturatingAdd(player.exp, result.rewardPlayerExp);
        store->Update(player);
        // Cloned after the addition, so the answer carries the new experience.
        result.player = player.Clone();
        ShareCharacterExp(player, stage->rewardCharacterExp, result);
        DrawLoot(*stage, Inventory(*store, player.id), result);
        result.clearStage = HelperClearStage(player.id, stage->Id(), result.rating);
        return result;
    });
}

void LocalGameService::DoReviveCharacters(const Credentials& login, OnFinish<CurrencyResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        CurrencyResult result;
        // `Charge` writes the changed currency into the result. When it refuses, a fresh failure
        // is returned instead of this result.
        if (!Inventory(*store, player.id)
                 .Charge(Database().hardCurrency.id, Database().revivePrice, result.updateCurrencies))
            return Failure<CurrencyResult>(GameServiceErrorCode::NOT_ENOUGH_HARD_CURRENCY);
        return result;
    });
}

// Splits `exp` evenly over the slots of the selected formation. The integer division drops the
// remainder: 100 over 3 slots gives 33 each.
void LocalGameService::ShareCharacterExp(const Player& player, int exp, FinishStageResult& result) {
    auto slots = store->FindAll<PlayerFormation>({{"playerId", player.id}, {"dataId", player.selectedFormation}});
    // Decides the divisor. With 100 experience, five slots and two of them empty, a character gets
    // 20 if empty slots count and 33 if they are removed.
    if (!differences.emptySlotsShareExperience)
        std::erase_if(slots, [](const auto& slot) { return slot->itemId.empty(); });
    // Also guards the division below against zero; `rewardCharacterExp` then stays 0.
    if (slots.empty())
        return;

    const int share = exp / static_cast<int>(slots.size());
    // The boost follows the rounding: 50 over 3 slots gives 16, then 32, where doubling first
    // would give 33.
    result.rewardCharacterExp = differences.boostDoublesCharacterExperience ? Boosted(Boost::Exp, share) : share;
    for (const auto& slot : slots) {
        // A slot whose item is not found is passed over, and its share is not handed to the
        // others.
        if (const auto character = Inventory(*store, player.id).FindItem(slot->itemId)) {
            character->exp = SaturatingAdd(character->exp, result.rewardCharacterExp);
            store->QueryUpdatePlayerItem(*character);
            result.updateItems.push_back(character);
        }
    }
}

// Keeps the best rating per player and stage. A first clear inserts the record; later, a 3
// replaces a stored 2, while a 1 or an equal rating writes nothing. The record is returned in each
// case, so the answer may show a better rating than this battle earned.
std::shared_ptr<PlayerClearStage> LocalGameService::HelperClearStage(const std::string& playerId,
                                                                     const std::string& dataId, int grade) {
    auto clear = store->FindById<PlayerClearStage>(PlayerClearStage::GetId(playerId, dataId));
    if (!clear) {
        clear = std::make_shared<PlayerClearStage>(
            PlayerClearStage{.playerId = playerId, .dataId = dataId, .bestRating = grade});
        store->Insert(*clear);
    } else if (clear->bestRating < grade) {
        clear->bestRating = grade;
        store->Update(*clear);
    }
    return clear;
}

}  // namespace quarn

// A battle that the player can start: what it costs, what it pays and what it opens.
#pragma once

#include <memory>
#include <vector>

#include "core/definitions/base_game_data.h"
#include "core/definitions/item_amount.h"
#include "core/definitions/stamina.h"

namespace quarn {

struct PlayerItem;

struct StaminaCost {
    StaminaKind kind = StaminaKind::Stage;
    int amount = 0;
};

class BaseStage : public BaseGameData {
public:
    std::string stageNumber;
    Sprite icon;
    int requireStamina = 0;
    /// A side dungeon has one of the flags, and costs that kind of stamina instead.
    int requireGoldStamina = 0, requireItemStamina = 0, requireHeroStamina = 0;
    int requireExpStamina = 0, requireDragonStamina = 0, requireBossStamina = 0;
    bool isGold = false, isItem = false, isHero = false, isExp = false, isDragon = false, isBoss = false;
    int randomSoftCurrencyMinAmount = 0, randomSoftCurrencyMaxAmount = 0;
    int randomHardCurrencyMinAmount = 0, randomHardCurrencyMaxAmount = 0;
    int rewardPlayerExp = 0;
    /// Shared among the party.
    int rewardCharacterExp = 0;
    std::vector<ItemDrop> rewardItems;
    std::vector<const BaseStage*> unlockStages;

    /// Of several flags the first counts, in the order of `StaminaKind`.
    StaminaCost Cost() const;
    /// What is authored for that kind, whether or not it is the one that the stage charges.
    int RequiredStamina(StaminaKind kind) const;
    /// One unowned item for each pair of foe and level.
    virtual std::vector<std::shared_ptr<PlayerItem>> GetCharacters() const { return {}; }
    /// One unowned item for each thing that may drop.
    std::vector<std::shared_ptr<PlayerItem>> GetRewardItems() const;
    std::string ToJson() const;

    static void Describe(Schema<BaseStage>& schema);
};

}  // namespace quarn

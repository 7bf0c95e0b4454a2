// Every definition of the game, by id, and the rules that hold for all of it.
#pragma once

#include <vector>

#include "core/definitions/achievement.h"
#include "core/definitions/arena_rank.h"
#include "core/definitions/character_item.h"
#include "core/definitions/currency.h"
#include "core/definitions/equipment_item.h"
#include "core/definitions/fake_player.h"
#include "core/definitions/formation.h"
#include "core/definitions/iap_package.h"
#include "core/definitions/id_map.h"
#include "core/definitions/loot_box.h"
#include "core/definitions/stage.h"
#include "core/definitions/stamina.h"

namespace quarn {

/// Its maps point into its own lists, so it is neither copied nor moved.
class GameDatabase : public Definition {
public:
    GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    int playerMaxLevel = 0;
    Int32Attribute playerExpTable;
    Currency softCurrency{"GOLD"};
    Currency hardCurrency{"GEM"};
    Stamina stageStamina{"STAGE_STAMINA"};
    Stamina goldStageStamina{"GOLDSTAGE_STAMINA"};
    Stamina itemStageStamina{"ITEMSTAGE_STAMINA"};
    Stamina heroStageStamina{"HEROSTAGE_STAMINA"};
    Stamina expStageStamina{"EXPSTAGE_STAMINA"};
    Stamina dragonStageStamina{"DRAGONSTAGE_STAMINA"};
    Stamina bossStageStamina{"BOSSSTAGE_STAMINA"};
    Stamina arenaStamina{"ARENA_STAMINA"};
    std::vector<Formation> formations;
    std::vector<const BaseItem*> items;
    std::vector<const BaseStage*> stages;
    std::vector<const Achievement*> achievements;
    std::vector<const LootBox*> lootBoxes;
    std::vector<const IapPackage*> iapPackages;
    std::vector<ItemAmount> startItems;
    std::vector<const CharacterItem*> startCharacters;
    /// Open from the start.
    std::vector<const BaseStage*> unlockStages;
    std::vector<FakePlayer> fakePlayers;
    /// Added to every character's stats.
    CalculationAttributes characterBaseAttributes;
    /// In hard currency.
    int revivePrice = 5;
    float minAtkVaryRate = 0;
    float maxAtkVaryRate = 0;
    bool resetItemLevelAfterEvolve = false;
    /// By rising `scoreToRankUp`.
    std::vector<const ArenaRank*> arenaRanks;
    int arenaWinScoreIncrease = 0;
    int arenaLoseScoreDecrease = 0;
    const BaseEnvironmentData* arenaEnvironment = nullptr;

    /// Builds the maps below afresh.
    void Setup();

    const IdMap<BaseItem>& Items() const { return maps.items; }
    const IdMap<Currency>& Currencies() const { return maps.currencies; }
    const IdMap<Stamina>& Staminas() const { return maps.staminas; }
    const IdMap<Formation>& Formations() const { return maps.formations; }
    const IdMap<BaseStage>& Stages() const { return maps.stages; }
    const IdMap<Achievement>& Achievements() const { return maps.achievements; }
    const IdMap<LootBox>& LootBoxes() const { return maps.lootBoxes; }
    const IdMap<IapPackage>& IapPackages() const { return maps.iapPackages; }
    const IdMap<FakePlayer>& FakePlayers() const { return maps.fakePlayers; }

    const Stamina& StaminaOf(StaminaKind kind) const;

    static void Describe(Schema<GameDatabase>& schema);

private:
    // The maps point at the records in the lists that they are given.
    void AddItemsToDatabase(const std::vector<const BaseItem*>& list) { maps.items.AddAll(list); }
    void AddFormationsToDatabase(const std::vector<Formation>& list) { maps.formations.AddAll(list); }
    void AddStagesToDatabase(const std::vector<const BaseStage*>& list) { maps.stages.AddAll(list); }
    void AddAchievementsToDatabase(const std::vector<const Achievement*>& list) { maps.achievements.AddAll(list); }
    void AddLootBoxesToDatabase(const std::vector<const LootBox*>& list) { maps.lootBoxes.AddAll(list); }
    void AddIapPackagesToDatabase(const std::vector<const IapPackage*>& list) { maps.iapPackages.AddAll(list); }
    void AddFakePlayersToDatabase(const std::vector<FakePlayer>& list) { maps.fakePlayers.AddAll(list); }

    struct Maps {
        IdMap<BaseItem> items;
        IdMap<Currency> currencies;
        IdMap<Stamina> staminas;
        IdMap<Formation> formations;
        IdMap<BaseStage> stages;
        IdMap<Achievement> achievements;
        IdMap<LootBox> lootBoxes;
        IdMap<IapPackage> iapPackages;
        IdMap<FakePlayer> fakePlayers;
    } maps;
};

/// Sets the database up and makes it the run's. Until this is called, the one that is named "game" is taken.
void UseDatabase(GameDatabase& database);
/// Null when the run has none.
const GameDatabase* FindDatabase();
/// Throws `std::logic_error` when the run has none.
const GameDatabase& Database();

}  // namespace quarn

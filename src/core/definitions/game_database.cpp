/*
 * Holds the game's definitions, indexes them by id and gives the run one database to read. `Setup`
 * fills the maps from the lists, and `UseDatabase` calls it before storing the pointer for the
 * run. `FindDatabase` does the same on first use with the content named "game", and `Database`
 * wraps it for callers that cannot go on without one.
 */
#include "core/definitions/game_database.h"

#include <stdexcept>

#include "core/stats/level.h"
#include "engine/content/content.h"
#include "engine/content/schema.h"
#include "engine/run_wide.h"

namespace quarn {

namespace {

// Pairs a schema key with its member, so that `StaminaOf` and `Describe` share one table.
struct StaminaField {
    const char* name;
    Stamina GameDatabase::*member;
};

/// In the order of `StaminaKind`.
constexpr StaminaField staminaFields[] = {
    {"stageStamina", &GameDatabase::stageStamina},         {"goldStageStamina", &GameDatabase::goldStageStamina},
    {"itemStageStamina", &GameDatabase::itemStageStamina}, {"heroStageStamina", &GameDatabase::heroStageStamina},
    {"expStageStamina", &GameDatabase::expStageStamina},   {"dragonStageStamina", &GameDatabase::dragonStageStamina},
    {"bossStageStamina", &GameDatabase::bossStageStamina}, {"arenaStamina", &GameDatabase::arenaStamina},
};

// Holds a bare pointer, so the database must outlive its use by the run.
struct RunDatabase {
    const GameDatabase* database = nullptr;
};

// Returns the first broken rule, or an empty string. Equal rank scores pass: 0, 100, 100 is
// accepted, but a following 50 is refused because it is below 100.
std::string CheckRules(const GameDatabase& database) {
    if (database.minAtkVaryRate > database.maxAtkVaryRate)
        return "minAtkVaryRate is above maxAtkVaryRate";
    const ArenaRank* previous = nullptr;
    for (const ArenaRank* rank : database.arenaRanks) {
        if (!rank)
            return "arenaRanks has an empty entry";
        if (previous && rank->scoreToRankUp < previous->scoreToRankUp)
            return "the rank '" + rank->name + "' has a lower scoreToRankUp than the one before it";
        previous = rank;
    }
    return {};
}

}  // namespace

// Gives a new database six formations, from STAGE_FORMATION_A to ARENA_FORMATION_C.
GameDatabase::GameDatabase() {
    for (const char* letter : {"A", "B", "C"})
        formations.push_back({.id = std::string("STAGE_FORMATION_") + letter, .formationType = EFormationType::Stage});
    for (const char* letter : {"A", "B", "C"})
        formations.push_back({.id = std::string("ARENA_FORMATION_") + letter, .formationType = EFormationType::Arena});
}

// The maps keep addresses of list elements and members, so run this again after changing a list;
// growing `formations` or `fakePlayers` can move their records.
void GameDatabase::Setup() {
    // Clearing first drops old pointers, which `Add` would otherwise keep for ids already present.
    maps = {};
    AddItemsToDatabase(items);
    // Start items and characters are indexed even when `items` omits them. If an id is in both,
    // the entry from `items` stays, since it was added first.
    for (const ItemAmount& start : startItems)
        AddItemsToDatabase({start.item});
    AddItemsToDatabase({startCharacters.begin(), startCharacters.end()});
    // `Put` replaces an entry with the same id, so if both currencies shared an id, the hard one
    // would remain.
    maps.currencies.Put(softCurrency);
    maps.currencies.Put(hardCurrency);
    for (StaminaKind kind : allStaminaKinds)
        maps.staminas.Put(StaminaOf(kind));
    AddFormationsToDatabase(formations);
    AddStagesToDatabase(stages);
    AddStagesToDatabase(unlockStages);
    AddAchievementsToDatabase(achievements);
    AddLootBoxesToDatabase(lootBoxes);
    AddIapPackagesToDatabase(iapPackages);
    AddFakePlayersToDatabase(fakePlayers);
}

// The kind's number is the row index, so the enum and `staminaFields` must change together. The
// index is not checked.
const Stamina& GameDatabase::StaminaOf(StaminaKind kind) const {
    return this->*staminaFields[static_cast<int>(kind)].member;
}

void GameDatabase::Describe(Schema<GameDatabase>& schema) {
    schema.Field("playerMaxLevel", &GameDatabase::playerMaxLevel).Range(0, highestLevel);
    schema.Field("playerExpTable", &GameDatabase::playerExpTable);
    schema.Field("softCurrency", &GameDatabase::softCurrency);
    schema.Field("hardCurrency", &GameDatabase::hardCurrency);
    for (const StaminaField& field : staminaFields)
        schema.Field(field.name, field.member);
    schema.Field("formations", &GameDatabase::formations);
    schema.Field("items", &GameDatabase::items);
    schema.Field("stages", &GameDatabase::stages);
    schema.Field("achievements", &GameDatabase::achievements);
    schema.Field("lootBoxes", &GameDatabase::lootBoxes);
    schema.Field("iapPackages", &GameDatabase::iapPackages);
    schema.Field("startItems", &GameDatabase::startItems);
    schema.Field("startCharacters", &GameDatabase::startCharacters);
    schema.Field("unlockStages", &GameDatabase::unlockStages);
    schema.Field("fakePlayers", &GameDatabase::fakePlayers);
    schema.Field("characterBaseAttributes", &GameDatabase::characterBaseAttributes);
    schema.Field("revivePrice", &GameDatabase::revivePrice).AtLeast(0);
    schema.Field("minAtkVaryRate", &GameDatabase::minAtkVaryRate);
    schema.Field("maxAtkVaryRate", &GameDatabase::maxAtkVaryRate);
    schema.Field("resetItemLevelAfterEvolve", &GameDatabase::resetItemLevelAfterEvolve);
    schema.Field("arenaRanks", &GameDatabase::arenaRanks);
    schema.Field("arenaWinScoreIncrease", &GameDatabase::arenaWinScoreIncrease).AtLeast(0);
    schema.Field("arenaLoseScoreDecrease", &GameDatabase::arenaLoseScoreDecrease).AtLeast(0);
    schema.Field("arenaEnvironment", &GameDatabase::arenaEnvironment);
    schema.Check(CheckRules);
}

void UseDatabase(GameDatabase& database) {
    // Setting up first means that the run does not see this database with unfilled maps, unless it
    // was already the run's.
    database.Setup();
    RunWide<RunDatabase>().database = &database;
}

const GameDatabase* FindDatabase() {
    // A reference to the shared state, so the pointer that `UseDatabase` stores below is the one
    // returned. If nothing is found it stays null, and the next call searches again.
    const RunDatabase& run = RunWide<RunDatabase>();
    if (!run.database)
        if (auto* named = Content::Current().Find<GameDatabase>("game"))
            UseDatabase(*named);
    return run.database;
}

const GameDatabase& Database() {
    if (const GameDatabase* database = FindDatabase())
        return *database;
    throw std::logic_error("no GameDatabase is defined");
}

}  // namespace quarn

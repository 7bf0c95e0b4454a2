/*
 * Runs the local game service on SQL tables, giving its base class a database path, a set of rules
 * and, through OpenStore, the SqlStore that holds the records.
 */
#include "service/sql_store/sqlite_game_service.h"

#include "engine/content/schema.h"
#include "service/sql_store/sql_store.h"

namespace quarn {
namespace {

constexpr BackEndDifferences sqlRules{
    .emptySlotsShareExperience = true,
    .boostDoublesCharacterExperience = true,
    .rivalsLookedAt = SIZE_MAX,
    .rivalsOffered = 11,
    .rivalScoreFactor = 1,
    .duelAnswersNewBestRanks = true,
    .boxAnswersStamina = true,
    .messageBoxReportsStamina = false,
    .movesFromLastSlot = true,
};

}  // namespace

// The path is relative, so the working directory decides which file is used.
SQLiteGameService::SQLiteGameService() : LocalGameService("./quarnDb.sqlite3", sqlRules) {}

void SQLiteGameService::Describe(Schema<SQLiteGameService>& schema) {
    schema.Base<LocalGameService>();
}

// A damaged or foreign file ends in `StoreError`, not in a null store.
std::unique_ptr<RecordStore> SQLiteGameService::OpenStore(const std::string& path) const {
    return std::make_unique<SqlStore>(path);
}

}  // namespace quarn

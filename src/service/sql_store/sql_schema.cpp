/*
 * Brings a database file of any age to the table layout that the store expects. It first creates
 * whichever tables are absent, then asks for each later column by name and adds it where it is
 * lacking. On a new file the second step finds every column in place and changes nothing, so
 * running it all again is harmless. SqlStore calls it inside the set-up transaction, before the
 * tables' statements are built.
 */
#include "service/sql_store/sql_schema.h"

#include <fmt/format.h>

#include "service/sql_store/sqlite_file.h"

namespace quarn {
namespace {

constexpr const char* tables[] = {
    "player (id TEXT NOT NULL PRIMARY KEY, profileName TEXT NOT NULL, loginToken TEXT NOT NULL, exp INTEGER NOT NULL, "
    "selectedFormation TEXT NOT NULL DEFAULT '', selectedArenaFormation TEXT NOT NULL DEFAULT '', "
    "arenaScore INTEGER NOT NULL DEFAULT 0, highestArenaRank INTEGER NOT NULL DEFAULT 0, "
    "highestArenaRankCurrentSeason INTEGER NOT NULL DEFAULT 0)",

    "playerItem (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "amount INTEGER NOT NULL, exp INTEGER NOT NULL, equipItemId TEXT NOT NULL, equipPosition TEXT NOT NULL)",

    "playerAchievement (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "progress INTEGER NOT NULL, earned INTEGER NOT NULL)",

    "playerAuth (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, "
    "type TEXT NOT NULL, username TEXT NOT NULL, password TEXT NOT NULL)",

    "playerCurrency (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "amount INTEGER NOT NULL, purchasedAmount INTEGER NOT NULL)",

    "playerStamina (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "amount INTEGER NOT NULL, recoveredTime INTEGER NOT NULL)",

    "playerFormation (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "position INTEGER NOT NULL, itemId TEXT NOT NULL)",

    "playerUnlockItem (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "amount INTEGER NOT NULL)",

    "playerClearStage (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "bestRating INTEGER NOT NULL)",

    "playerBattle (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, dataId TEXT NOT NULL, "
    "session TEXT NOT NULL, battleResult INTEGER NOT NULL, rating INTEGER NOT NULL, "
    "battleType INTEGER NOT NULL DEFAULT 0)",
};

// One column that an existing table may lack. All three parts go into the statement's text,
// because SQLite takes no parameters for names or definitions.
struct Upgrade {
    const char *table, *column, *definition;
};

// SQLite adds a NOT NULL column only with a default that is not null, which the existing rows then
// show. Spell each name exactly as in `tables`: IsColumnExist compares case, but SQLite does not
// when it adds a column, so another spelling would fail as a duplicate.
constexpr Upgrade upgrades[] = {
    {"player", "arenaScore", "INTEGER NOT NULL DEFAULT 0"},
    {"player", "highestArenaRank", "INTEGER NOT NULL DEFAULT 0"},
    {"player", "highestArenaRankCurrentSeason", "INTEGER NOT NULL DEFAULT 0"},
    {"player", "selectedArenaFormation", "TEXT NOT NULL DEFAULT ''"},
    {"playerBattle", "battleType", "INTEGER NOT NULL DEFAULT 0"},
};

}  // namespace

void CreateAndUpgradeTables(SqliteFile& file) {
    // IF NOT EXISTS looks at the table's name alone; a table that is there keeps its columns, even
    // when they differ from the list.
    for (const char* table : tables)
        file.ExecuteNonQuery(std::string("CREATE TABLE IF NOT EXISTS ") + table);
    // Must follow the creation, since IsColumnExist also answers false for a missing table and the
    // ALTER would then fail. Added columns go to the end: an upgraded player table has
    // selectedArenaFormation last, a new one has it right after selectedFormation.
    for (const auto& [table, column, definition] : upgrades)
        if (!file.IsColumnExist(table, column))
            file.ExecuteNonQuery(fmt::format("ALTER TABLE {} ADD {} {};", table, column, definition));
}

}  // namespace quarn

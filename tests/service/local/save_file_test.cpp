// The file itself: what it keeps, and what a kill, a full disk, damage or an older version does to it.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include <fmt/ranges.h>

#include "core/settings/game_manager.h"
#include "harness/full_disk.h"
#include "service/local/local_back_end.h"
#include "service/record_fields.h"
#include "service/sql_store/sqlite_file.h"

namespace quarn {
namespace {

using testing::HasSubstr;

/// Makes the process die by SIGKILL in place of one of SQLite's coming writes.
void DieAtWrite(int number) {
    // The counter is static because the hook has to be a plain function pointer, which cannot
    // carry captures.
    static int left;
    left = number;
    const auto write = +[](int file, const void* bytes, size_t count, off_t offset) {
        // With number 3, two writes go through and the process dies before the third. With 0 the
        // counter passes to -1 at once and so never meets zero.
        if (--left == 0)
            raise(SIGKILL);
        return pwrite(file, bytes, count, offset);
    };
    // A null name finds SQLite's default file system layer. The hook then holds for the whole
    // process, which is why only a forked child should install it.
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    // Which of the two names SQLite calls depends on how it was built, so both are replaced.
    for (const char* name : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
}

TEST_P(LocalBackEnd, KeepsAPlayersLife) {
    // Registering makes a second player next to the guest from SetUp, and everything below happens
    // to this one.
    Enter(Ask(&Service::Register, "kim", "secret"));
    Ask(&Service::SetProfileName, "Kim");
    WinStage();
    Ask(&Service::OpenLootBox, "box", 1);
    // Looks the ids up anew on each call, so slimes spent by an earlier step are not offered
    // again.
    const auto slimes = [&](int count) {
        ItemCounts chosen;
        for (int i = 0; i < count; ++i)
            chosen.emplace_back(IdOf("slime", i), 1);
        return chosen;
    };
    const auto hero = IdOf("knight");
    EXPECT_EQ(Ask(&Service::LevelUpItem, hero, slimes(3)).error, "");
    EXPECT_EQ(Ask(&Service::SellItems, slimes(4)).error, "");
    EXPECT_EQ(Ask(&Service::EvolveItem, hero, slimes(2)).error, "");
    EXPECT_EQ(Ask(&Service::EquipItem, hero, IdOf("sword"), "Weapon").error, "");
    Duel(EBattleResult::Win);

    // From here on the values come from the file, read by a new service after a login by name and
    // password.
    Restart();
    Open();
    Enter(Ask(&Service::Login, "kim", "secret"));
    EXPECT_EQ(Player::CurrentPlayer()->profileName, "Kim");
    EXPECT_EQ(Player::CurrentPlayer()->arenaScore, 30);
    // Start, stage win, ten-draw pack, three slimes fed at 10 each, four sold at 30 each, and the
    // evolution: 30 gold remain.
    EXPECT_EQ(Balance("GOLD"), 1000 + 40 - 900 - 30 + 120 - 200);
    EXPECT_EQ(Pool("STAGE_STAMINA"), 8);
    // One slime from the stage and ten from the box make 11; 3 are fed, 4 sold and 2 used up by
    // the evolution.
    EXPECT_EQ(Owned("slime").size(), 2u);
    // The evolved knight must keep its level, its sword and its place in the formation.
    const auto paladin = Owned("paladin").at(0);
    EXPECT_EQ(paladin->Level(), 3);
    EXPECT_EQ(paladin->EquippedItems().at("Weapon")->dataId, "sword");
    EXPECT_TRUE(paladin->IsInTeamFormation("STAGE_FORMATION_A"));
    EXPECT_EQ(Ask(&Service::GetClearStageList).list.at(0)->dataId, "meadow");

    using std::filesystem::perms;
    // The two side files exist only while the database is in use, so this must run before the
    // service closes. Nobody but the owner may read or write any of the three.
    for (const char* ending : {"", "-wal", "-shm"})
        EXPECT_EQ(std::filesystem::status(SavePath() + ending).permissions(), perms::owner_read | perms::owner_write);
}

/// Every record of the file, in an order of its own and without what is new in each run, so that two runs of the same
/// calls read the same.
std::string Contents(RecordStore& store) {
    // Salted hashes differ from run to run too.
    static const std::regex made("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}|\\$argon2id\\$\\S+");
    std::vector<std::string> lines;
    const auto add = [&]<class Record>(const std::vector<std::shared_ptr<Record>>& records) {
        for (const auto& record : records) {
            std::string line = std::string(RecordFields<Record>::kind) + " " + record->Id();
            ForEachField(*record, [&]<class V>(const char* name, const V& value) {
                // Enums are written as their number, since fmt does not format a scoped enum by
                // itself.
                if constexpr (std::is_enum_v<V>)
                    line += fmt::format(" {}={}", name, static_cast<int>(value));
                else
                    line += fmt::format(" {}={}", name, value);
            });
            // Replacing in the finished line also catches an id made out of another, such as a
            // player's id followed by "_veteran". Other values stay as they are, so a wrong amount
            // still shows.
            lines.push_back(std::regex_replace(line, made, "(new)"));
        }
    };
    // A record type missing from this list would escape the kill test below, so a new type has to
    // be added here as well.
    add(store.FindAll<Player>({}));
    add(store.FindAll<PlayerItem>({}));
    add(store.FindAll<PlayerAchievement>({}));
    add(store.FindAll<PlayerAuth>({}));
    add(store.FindAll<PlayerCurrency>({}));
    add(store.FindAll<PlayerStamina>({}));
    add(store.FindAll<PlayerFormation>({}));
    add(store.FindAll<PlayerUnlockItem>({}));
    add(store.FindAll<PlayerClearStage>({}));
    add(store.FindAll<PlayerBattle>({}));
    std::ranges::sort(lines);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

// Plays each operation in a forked child that dies before its first write, then before its second,
// and so on until it gets through. After each death the parent opens the file and compares it with
// the contents before and after the whole operation. Nothing in between is accepted.
TEST_P(LocalBackEnd, FindsEachOperationWholeOrAbsentAfterAKill) {
    // One save for all: slimes to spend, a knight that can evolve, a duel won and another under way, a stage under
    // way and a reached achievement.
    const auto slimes = Give("slime", 8);
    // Slimes 0 and 1 are material, 2 and 3 the evolution's recipe, and 4 to 7 go into the second
    // knight. The shares must not overlap, or one operation's setup would use up another's.
    const ItemCounts material(slimes.begin(), slimes.begin() + 2), recipe(slimes.begin() + 2, slimes.begin() + 4);
    const std::string knight = IdOf("knight"), cleric = IdOf("cleric"), sword = IdOf("sword");
    Give("knight", 1);
    // Index 0 is the knight the guest started with, and the one just given follows it.
    const std::string ready = IdOf("knight", 1);
    ASSERT_EQ(Ask(&Service::LevelUpItem, ready, ItemCounts(slimes.begin() + 4, slimes.end())).error, "");
    // This win brings 30 points. The win among the operations makes it 60, past bronze's 50, so
    // that one must also pay the rank-up reward of 111.
    ASSERT_TRUE(Duel(EBattleResult::Win).Success());
    const std::string duel = Ask(&Service::StartDuel, "Fake_Rook").session;
    const std::string stage = Ask(&Service::StartStage, "meadow").session;
    // A progress of 10 is exactly the target of "veteran", so the reward can be claimed.
    Store().Insert(PlayerAchievement{.playerId = Player::CurrentPlayerId(), .dataId = "veteran", .progress = 10});
    // Closing moves what is still in the write-ahead log into the main file. The check for a
    // left-over log proves that the one file read here is the complete save.
    Restart();
    const std::string saved = ReadFile(SavePath()).value();
    ASSERT_FALSE(std::filesystem::exists(SavePath() + "-wal"));

    // Each call answers whether it did its work. A refused call would write little or nothing and
    // prove nothing, so the child turns false into exit status 2.
    const struct {
        const char* name;
        std::function<bool()> call;
    } operations[] = {
        {"level-up", [&] { return Ask(&Service::LevelUpItem, knight, material).Success(); }},
        {"evolution", [&] { return Ask(&Service::EvolveItem, ready, recipe).Success(); }},
        {"sale", [&] { return Ask(&Service::SellItems, material).Success(); }},
        {"equipment", [&] { return Ask(&Service::EquipItem, knight, sword, "Weapon").Success(); }},
        {"formation", [&] { return Ask(&Service::SetFormation, cleric, "STAGE_FORMATION_A", 3).Success(); }},
        {"duel start", [&] { return Ask(&Service::StartDuel, "Fake_Rook").Success(); }},
        {"duel win with a rank-up",
         [&] { return Ask(&Service::FinishDuel, duel, EBattleResult::Win, 0).rewardSoftCurrency == 111; }},
        {"stage win", [&] { return Ask(&Service::FinishStage, stage, EBattleResult::Win, 0).Success(); }},
        {"revive", [&] { return Ask(&Service::ReviveCharacters).Success(); }},
        {"grant group",
         [&] {
             // Two grants have to count as one operation here: a kill must not leave the 5 gems
             // without the 2 swords.
             service->GrantTogether([&] {
                 service->OpenHardCurrentRewerd(5);
                 service->OpenItemRewerd2({{Database().Items().Find("sword"), 2}});
             });
             return true;
         }},
        {"achievement reward", [&] { return Ask(&Service::EarnAchievementReward, "veteran").Success(); }},
        {"ten draws", [&] { return Ask(&Service::OpenLootBox, "box", 1).Success(); }},
        {"new guest", [&] { return Ask(&Service::GuestLogin, "another device").Success(); }},
    };
    for (const auto& [name, call] : operations) {
        SCOPED_TRACE(name);
        const auto putBackSaved = [&] {
            engine.reset();  // A connection must not cross a fork.
            // The main file alone is not enough: a log left by the killed run would be replayed
            // into the restored file at the next open.
            ReplaceFile(SavePath(), saved);
            std::filesystem::remove(SavePath() + "-wal");
            std::filesystem::remove(SavePath() + "-shm");
        };
        // Answers how the call ended, and the file as it was found afterwards. Write 0 is never reached.
        const auto killedAt = [&, &call = call](int write) {
            // Each run starts from the same bytes, so write number n is comparable between runs
            // and no run builds on the remains of another.
            putBackSaved();
            // Nothing may leave the child but its end.
            const auto playUntilKilled = [&]() noexcept {
                // Opening and logging in come before the hook, so that only the writes of the call
                // itself are counted.
                Reopen();
                DieAtWrite(write);
                // _exit skips destructors, exit handlers and the flushing of buffers copied from
                // the parent. An exception cannot get out either: noexcept turns it into an abort,
                // which the parent sees as a signal other than SIGKILL.
                _exit(call() ? 0 : 2);
            };
            const pid_t child = fork();
            if (child == 0)
                playUntilKilled();
            int status = 0;
            waitpid(child, &status, 0);
            // This open is where SQLite recovers from the kill. The parent's own writes are not
            // hooked, since the hook was set in the child's memory.
            Reopen();
            return std::pair(status, Contents(Store()));
        };
        putBackSaved();
        Reopen();
        // Taken after a reopen, as the later contents are, so anything that a start itself changes
        // is on both sides of the comparison.
        const std::string before = Contents(Store());
        // Write 0 lets the call run to its end, which gives the contents of the finished
        // operation.
        const auto [ranThrough, after] = killedAt(0);
        ASSERT_TRUE(WIFEXITED(ranThrough) && WEXITSTATUS(ranThrough) == 0) << ranThrough;
        // If the operation changed nothing, the check in the loop could not tell whole from
        // absent.
        ASSERT_NE(before, after);

        int kills = 0;
        // The loop ends by itself: a call with three writes is killed at 1, 2 and 3, and at 4 the
        // child exits normally. That last run is compared too.
        for (int write = 1;; ++write) {
            const auto [status, found] = killedAt(write);
            EXPECT_TRUE(found == before || found == after) << "killed at write " << write << ":\n" << found;
            if (!WIFSIGNALED(status))
                break;
            // Another signal would mean that the child crashed instead of being killed at a write.
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
            ++kills;
        }
        // At least two kills show that the hook was in place and that there was a moment between
        // writes to be tested.
        EXPECT_GT(kills, 1);
    }
}

TEST_P(LocalBackEnd, ChangesNothingOnAFullDiskAndGoesOnAfterwards) {
    LogRecorder log(LogLevel::Error);
    {
        // Room for a part of a commit.
        const FullDisk full(std::filesystem::file_size(SavePath() + "-wal") + 3000);
        // Each of the three calls needs to write and must fail in its own way: those that answer
        // give an error, the grant without an answer throws.
        EXPECT_EQ(Ask(&Service::OpenLootBox, "letter", 0).error, Code::UNKNOW);
        EXPECT_EQ(Ask(&Service::Register, "kim", "secret").error, Code::UNKNOW);
        EXPECT_THROW(service->OpenHardCurrentRewerd(5), std::runtime_error);
        // Reading still works while nothing can be written, and the box's price has not been
        // taken.
        EXPECT_EQ(Balance("GOLD"), 1000);
    }
    // One line for each of the three refused calls.
    EXPECT_EQ(log.lines.size(), 3u);
    // What lies outside the database must be untouched too: neither the caches nor the preferences
    // may show goods that were not stored, and the box must not count as opened.
    EXPECT_FALSE(PlayerCurrency::HardCurrency() || PlayerStamina::Of(StaminaKind::Stage) || Prefs().Has("LETTER"));
    EXPECT_EQ(GameManager::ResearchGold(), 0);

    // The same service instance goes on once there is room, without a restart.
    EXPECT_EQ(Ask(&Service::OpenLootBox, "letter", 0).createItems.size(), 1u);
    EXPECT_EQ(Ask(&Service::Register, "kim", "secret").error, "");
    Reopen();
    // The box cost 100 of 1000 gold, and the 5 gems of the failed grant never arrived. Registering
    // did not enter the new player, so Reopen comes back as the guest.
    EXPECT_EQ(Balance("GOLD"), 900);
    EXPECT_EQ(Balance("GEM"), 10);
}

TEST_P(LocalBackEnd, ResearchMaterialThatCouldNotBeStoredIsStoredWithTheNextSetting) {
    // A directory under this name stands in the way of the file that the preferences are first
    // written to.
    const std::string blocked = dataFolder.path + "/preferences.json.new";
    std::filesystem::create_directory(blocked);
    // The call still succeeds, because the purchase itself is stored in the database.
    EXPECT_EQ(Ask(&Service::OpenLootBox, "letter", 0).error, "");

    std::filesystem::remove(blocked);
    // Any later setting writes the preferences again, and the 7 research gold held in memory goes
    // along with it.
    GameManager::SetResearchLv(Race::Elf, 1);
    Reopen();
    EXPECT_EQ(GameManager::ResearchGold(), 7);
}

TEST_P(LocalBackEnd, AnswersACallWhoseRuleThrowsAndKeepsNothingOfIt) {
    // Without definitions a new player's start goods cannot be looked up.
    Restart();
    // Loads the scene directly, because StartService would load the definitions as well.
    LoadScene(std::string("<object name='Service'>") + Either("<SQLiteGameService/>", "<DocumentDbGameService/>") +
              "</object>");
    service = &Get<Service>("Service");
    const ExpectedFaults faults;
    // A device not seen before is needed, since only a new player gets start goods.
    EXPECT_EQ(Ask(&Service::GuestLogin, "another device").error, Code::UNKNOW);
    EXPECT_EQ(faults.lines.size(), 1u);
    // The one login record is that of the guest from SetUp; the failed call has left none behind.
    EXPECT_EQ(Store().FindAll<PlayerAuth>({}).size(), 1u);
}

TEST_P(LocalBackEnd, ReportsADamagedFileAndLeavesItAlone) {
    Restart();
    const std::string sound = ReadFile(SavePath()).value();

    // Four kinds of damage: a file shorter than SQLite's header, a longer one without a valid
    // header, one cut off in the middle, and one with a sound start whose bytes 12288 to 16383 are
    // overwritten.
    for (const std::string& damaged : {std::string("x"), std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(3 * 4096, 4096, 4096, '\x7f')}) {
        ReplaceFile(SavePath(), damaged);
        // Opens without Enter, since no player can be logged in from such a file.
        Open();
        EXPECT_THAT(service->SaveProblem(), testing::AllOf(HasSubstr("damaged"), HasSubstr(SavePath())));
        EXPECT_EQ(Ask(&Service::GuestLogin, "device").error, Code::UNKNOW);
        Restart();
        // Compared only after closing, so that a write made while closing would be noticed as
        // well.
        EXPECT_TRUE(ReadFile(SavePath()) == damaged);
    }

    // With the sound bytes back in place the remembered guest returns with his gold, so the failed
    // starts have not spoilt the login either.
    ReplaceFile(SavePath(), sound);
    Reopen();
    EXPECT_EQ(Balance("GOLD"), 1000);
}

TEST_P(LocalBackEnd, ReportsARecordThatCannotBeReadAsDamage) {
    Restart();
    // The SQL row gets a blob where a text belongs; the document stays valid JSON but becomes an
    // array without any field. SQLite itself finds nothing wrong with either, so the fault shows
    // only when the record is read.
    SqliteFile(SavePath())
        .ExecuteNonQuery(Either("UPDATE playerItem SET dataId=x'00'", "UPDATE playerItem SET document='[]'"));
    Open();
    // Sets the player by hand, because Enter would ask for the item list already. The player's own
    // record is still readable.
    Player::SetCurrentPlayer(Ask(&Service::ValidateLoginToken, false).player);
    EXPECT_EQ(Ask(&Service::GetItemList).error, Code::UNKNOW);
    EXPECT_THAT(service->SaveProblem(), testing::AllOf(HasSubstr("damaged"), HasSubstr(SavePath())));
}

TEST_P(LocalBackEnd, RefusesTheOtherBackEndsFile) {
    Restart();
    const std::string before = ReadFile(SavePath()).value();
    // Points each back-end at the file which the other has just written. Both are sound SQLite
    // files, so the refusal has to come from what is inside.
    StartService(
        Either("<DocumentDbGameService dbPath='/quarnDb.sqlite3'/>", "<SQLiteGameService dbPath='quarnDb.db'/>"));
    EXPECT_THAT(service->SaveProblem(), HasSubstr("damaged"));
    Restart();
    EXPECT_TRUE(ReadFile(SavePath()) == before);
}

TEST_F(ServiceTest, LooksUpAPlayersOpenBattlesInTheDocumentStoreByAnIndex) {
    // This start creates the file with its tables and index, and the restart closes it so that the
    // plan can be asked for over a separate connection.
    StartService("<DocumentDbGameService/>");
    EXPECT_EQ(service->SaveProblem(), "");
    Restart();
    // What a start asks for, among finished battles that only grow in number.
    DbRowsReader plan = SqliteFile(dataFolder.path + "/quarnDb.db")
                            .ExecuteReader(
                                "EXPLAIN QUERY PLAN SELECT document FROM playerBattle WHERE 1 AND owner=? "
                                "AND json_extract(document, '$.BattleResult')=? AND "
                                "json_extract(document, '$.BattleType')=? ORDER BY rowid",
                                {std::string("p"), std::int64_t{0}, std::int64_t{0}});
    // SQLite uses an index on an expression only if the query spells that expression the same way,
    // so the text of the query matters here.
    ASSERT_TRUE(plan.Read());
    // The "AND" after the owner matters: it shows that the index narrows by a further column. By
    // the owner alone, a start would still walk through all of a player's finished battles.
    EXPECT_THAT(plan.GetString("detail"), HasSubstr("USING INDEX playerBattleByResult (owner=? AND"));
}

TEST_P(LocalBackEnd, KeepsItsStoredFormat) {
    // Opens a connection of its own for each query, so the service must be closed first. std::get
    // throws if the answer is not a text.
    const auto stored = [&](const char* query) {
        return std::get<std::string>(SqliteFile(SavePath()).ExecuteScalar(query));
    };
    // A copy, taken while the service still runs, because the ids are new in each run and the
    // expected text needs them.
    const PlayerItem sword = *Owned("sword").at(0);
    Restart();
    if (GetParam() == StoreKind::Document) {
        // Only the first row is read, which is the sword from the start items. Key names and their
        // order are part of the format; the equipment fields that the SQL table has do not appear
        // for an item that is not equipped.
        EXPECT_EQ(stored("SELECT document FROM playerItem ORDER BY rowid"),
                  R"({"_id":")" + sword.id + R"(","PlayerId":")" + sword.playerId +
                      R"(","DataId":"sword","Amount":1,"Exp":0})");
        return;
    }
    // "owned" is the start shared by the tables of a player's records, and "data" adds the column
    // that most of them have next.
    const std::string owned = " (id TEXT NOT NULL PRIMARY KEY, playerId TEXT NOT NULL, ",
                      data = owned + "dataId TEXT NOT NULL, ";
    // The order of tables and columns counts as well. Indexes that SQLite makes for primary keys
    // have no SQL text, and group_concat skips nulls, so they do not show up. Columns added to an
    // existing table need a default if they are NOT NULL, as the arena columns and battleType
    // have.
    EXPECT_EQ(
        stored("SELECT group_concat(replace(sql, 'CREATE TABLE ', ''), char(10)) FROM sqlite_schema"),
        "player (id TEXT NOT NULL PRIMARY KEY, profileName TEXT NOT NULL, loginToken TEXT NOT NULL, exp INTEGER NOT "
        "NULL, selectedFormation TEXT NOT NULL DEFAULT '', selectedArenaFormation TEXT NOT NULL DEFAULT '', arenaScore "
        "INTEGER NOT NULL DEFAULT 0, highestArenaRank INTEGER NOT NULL DEFAULT 0, highestArenaRankCurrentSeason "
        "INTEGER NOT NULL DEFAULT 0)\n"
        "playerItem" +
            data +
            "amount INTEGER NOT NULL, exp INTEGER NOT NULL, equipItemId TEXT NOT NULL, equipPosition TEXT NOT NULL)\n"
            "playerAchievement" +
            data +
            "progress INTEGER NOT NULL, earned INTEGER NOT NULL)\n"
            "playerAuth" +
            owned +
            "type TEXT NOT NULL, username TEXT NOT NULL, password TEXT NOT NULL)\n"
            "playerCurrency" +
            data +
            "amount INTEGER NOT NULL, purchasedAmount INTEGER NOT NULL)\n"
            "playerStamina" +
            data +
            "amount INTEGER NOT NULL, recoveredTime INTEGER NOT NULL)\n"
            "playerFormation" +
            data +
            "position INTEGER NOT NULL, itemId TEXT NOT NULL)\n"
            "playerUnlockItem" +
            data +
            "amount INTEGER NOT NULL)\n"
            "playerClearStage" +
            data +
            "bestRating INTEGER NOT NULL)\n"
            "playerBattle" +
            data +
            "session TEXT NOT NULL, battleResult INTEGER NOT NULL, rating INTEGER NOT NULL, battleType INTEGER NOT "
            "NULL DEFAULT 0)");
}

TEST_F(ServiceTest, UpgradesAnSqlFileOfAnEarlierVersion) {
    // These tables lack the arena columns and battleType, and their columns allow nulls. Each
    // statement has its own connection, closed again before the service opens the file.
    for (const char* statement : {"CREATE TABLE player (id TEXT PRIMARY KEY, profileName TEXT, loginToken TEXT, exp "
                                  "INTEGER, selectedFormation TEXT)",
                                  "INSERT INTO player VALUES ('p', 'Old', 't', 7, 'STAGE_FORMATION_B')",
                                  "CREATE TABLE playerBattle (id TEXT PRIMARY KEY, playerId TEXT, dataId TEXT, session "
                                  "TEXT, battleResult INTEGER, rating INTEGER)",
                                  "INSERT INTO playerBattle VALUES ('b', 'p', 'meadow', 's', 0, 0)"})
        SqliteFile(dataFolder.path + "/quarnDb.sqlite3").ExecuteNonQuery(statement);
    StartService("<SQLiteGameService/>");
    // Stands in for a login remembered by the earlier version: id and token match the row inserted
    // above.
    service->SetPrefsLogin("p", "t");
    Player::SetCurrentPlayer(Ask(&Service::ValidateLoginToken, true).player);

    // The battle stored as open can still be finished, so its missing type was read as a stage
    // battle. 7 exp and the stage's 10 make 17.
    EXPECT_EQ(Ask(&Service::FinishStage, "s", EBattleResult::Win, 0).player->exp, 17);
    // A duel writes to the added columns: the score starts from the default 0 and rises by 30.
    const auto player =
        Ask(&Service::FinishDuel, Ask(&Service::StartDuel, "Fake_Rook").session, EBattleResult::Win, 0).player;
    EXPECT_EQ(player->arenaScore, 30);
    EXPECT_EQ(player->selectedFormation, "STAGE_FORMATION_B");
    EXPECT_EQ(player->selectedArenaFormation, "");
}

TEST(SqliteFile, FindsNoColumnInATableThatCannotBeDescribed) {
    const TempFolder folder;
    SqliteFile file(folder.path + "/columns");
    // Dropping the table leaves a view that refers to nothing, and SQLite then fails to describe
    // the view's columns.
    for (const char* statement : {"CREATE TABLE kept (a)", "CREATE VIEW lost AS SELECT a FROM kept", "DROP TABLE kept"})
        file.ExecuteNonQuery(statement);
    EXPECT_THROW(file.ExecuteReader("SELECT * FROM pragma_table_info('lost')"), StoreError);

    // The error seen above becomes a plain "no" here, the same answer as for a table that does not
    // exist.
    EXPECT_FALSE(file.IsColumnExist("lost", "a"));
    EXPECT_FALSE(file.IsColumnExist("nothing", "a"));
    file.ExecuteNonQuery("CREATE TABLE kept (a)");
    EXPECT_TRUE(file.IsColumnExist("kept", "a"));
    // The name must match as a whole; the trailing space is not trimmed.
    EXPECT_FALSE(file.IsColumnExist("kept", "A "));
}

TEST(SqliteFile, GivesAStatementNoValueThatAnEarlierRunOfItWasGiven) {
    const TempFolder folder;
    SqliteFile file(folder.path + "/values");
    file.ExecuteNonQuery("CREATE TABLE t (a, b)");
    const std::string insert = "INSERT INTO t VALUES (?, ?)";
    file.ExecuteNonQuery(insert, {std::string("first"), std::string(100, 'b')});
    // One value for two placeholders. SQLite keeps bindings when a statement is reset, so a reused
    // statement would store the 100 letters again unless they are cleared.
    file.ExecuteNonQuery(insert, {std::string("second")});
    EXPECT_EQ(file.ExecuteScalar("SELECT b IS NULL FROM t WHERE a='second'"), DbValue(std::int64_t{1}));
}

TEST(DbRowsReader, IsStrictAboutTextsAndLenientAboutNumbers) {
    const TempFolder folder;
    SqliteFile file(folder.path + "/rows");
    DbRowsReader rows = file.ExecuteReader("SELECT 4294967297 AS big, 'text' AS word, NULL AS none");
    // Before the first Read there is no current row, and numbers read as 0.
    EXPECT_EQ(rows.GetInt32(0), 0);
    ASSERT_TRUE(rows.Read());
    // Reading past the end keeps the last row: the values below are still those of the only row.
    EXPECT_FALSE(rows.Read());

    // 4294967297 is 2^32 + 1, and the low 32 bits that remain are 1.
    EXPECT_EQ(rows.GetInt32("big"), 1);
    EXPECT_EQ(rows.GetString("word"), "text");
    // A text, a null, a name in the wrong case and indexes on either side of the row all read as
    // 0.
    for (DbRowsReader::Column column : std::initializer_list<DbRowsReader::Column>{"word", "none", "BIG", 3, -1})
        EXPECT_EQ(rows.GetInt64(column), 0);
    EXPECT_THROW(rows.GetString("big"), StoreError);
    EXPECT_THROW(rows.GetString("none"), StoreError);
    // Columns can be looked up by name, so two of the same name are refused when the query runs.
    EXPECT_THROW(file.ExecuteReader("SELECT 1 AS a, 2 AS a"), StoreError);

    rows = file.ExecuteReader("SELECT '가', datetime(86401, 'unixepoch')");
    ASSERT_TRUE(rows.Read());
    // Three bytes in UTF-8 but a single UTF-16 unit, so it fits a char16_t. The date text has many
    // characters and is refused below.
    EXPECT_EQ(rows.GetChar(0), u'가');
    // One day and one second after the epoch: the text is read back as UTC.
    EXPECT_EQ(rows.GetDateTime(1), 86401);
    EXPECT_THROW(rows.GetChar(1), StoreError);
    EXPECT_THROW(rows.GetDateTime(0), StoreError);
}

TEST(SqliteFile, ReadsARowInPlaceAsStrictlyAsACopy) {
    const TempFolder folder;
    SqliteFile file(folder.path + "/rows");
    int rows = 0;
    file.ForEachRow("SELECT 4294967297, 'text', NULL, 2.5, x'00'", {}, [&](const DbRow& row) {
        EXPECT_EQ(row.Integer(0), 4294967297);
        EXPECT_EQ(row.Text(1), "text");
        // SQLite would convert 2.5 to 2 if asked for an integer; here whatever is not stored as an
        // integer gives 0.
        for (int column : {1, 2, 3, 4})
            EXPECT_EQ(row.Integer(column), 0) << column;
        for (int column : {0, 2, 3, 4})
            EXPECT_THROW(row.Text(column), StoreError) << column;
        // Counted because the checks above would also pass if the callback were never called.
        ++rows;
    });
    EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace quarn

#include "service/sql_store/sqlite_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/files.h"

namespace quarn {
namespace {

[[noreturn]] void Fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection) & 0xff;
    throw StoreError(sqlite3_errmsg(connection), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

// SQLite would make the file readable by all, and would take a file of one byte for an empty database.
void MakeOrRecognise(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (file.number < 0)
        throw StoreError(std::strerror(errno));

    constexpr char signature[] = "SQLite format 3";
    char start[sizeof signature] = {};
    if (read(file.number, start, sizeof start) != 0 && std::memcmp(start, signature, sizeof start) != 0)
        throw StoreError("it is not a database", true);
    fchmod(file.number, 0600);
}

/// Ends one use of a kept statement. It lets go of its texts, which belong to the caller and are gone by the next use.
int EndUse(sqlite3_stmt* statement) {
    const int code = sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

}  // namespace

bool StepCursor(sqlite3_stmt* cursor) {
    const int code = sqlite3_step(cursor);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Fail(sqlite3_db_handle(cursor));
    return code == SQLITE_ROW;
}

const char* SqlOrder(Pick pick) {
    return pick == Pick::Last ? " ORDER BY rowid DESC" : " ORDER BY rowid";
}

SqliteFile::SqliteFile(const std::string& path) : connection(nullptr, sqlite3_close) {
    MakeOrRecognise(path);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(opened);
    if (code != SQLITE_OK)
        Fail(opened);

    sqlite3_busy_timeout(opened, 1000);
    // Closing folds the log into the file, which must not happen to a file that is refused.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    DbRowsReader verdict = ExecuteReader("PRAGMA integrity_check(1)");
    if (!verdict.Read() || verdict.GetString(0) != "ok")
        throw StoreError("its pages do not fit together", true);
}

void SqliteFile::SetUp(const std::function<void()>& setUp) {
    ExecuteNonQuery("PRAGMA synchronous=FULL");
    InTransaction(setUp);
    // With a write-ahead log a commit is one append and one sync. Every commit costs more the longer the log is, more
    // than folding it into the file more often costs.
    ExecuteNonQuery("PRAGMA journal_mode=WAL");
    ExecuteNonQuery("PRAGMA wal_autocheckpoint=100");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteFile::InTransaction(const std::function<void()>& work) {
    ExecuteNonQuery("BEGIN");
    try {
        work();
        ExecuteNonQuery("COMMIT");
    } catch (...) {
        // Some failures end the transaction by themselves.
        if (!sqlite3_get_autocommit(connection.get()))
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

SqliteFile::Statement SqliteFile::Run(const std::string& sql, const Parameters& parameters) {
    auto found = prepared.find(sql);
    if (found == prepared.end()) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v3(connection.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr) !=
            SQLITE_OK)
            Fail(connection.get());
        found = prepared.emplace(sql, Statement(made, sqlite3_finalize)).first;
    }

    Statement cursor(found->second.get(), EndUse);
    int index = 0;
    for (const StoredValue& value : parameters) {
        const auto* text = std::get_if<std::string>(&value);
        const int code =
            text ? sqlite3_bind_text64(cursor.get(), ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                 : sqlite3_bind_int64(cursor.get(), ++index, std::get<std::int64_t>(value));
        if (code != SQLITE_OK)
            Fail(connection.get());
    }
    return cursor;
}

void SqliteFile::ExecuteNonQuery(const std::string& sql, const Parameters& parameters) {
    const Statement cursor = Run(sql, parameters);
    while (StepCursor(cursor.get())) {
    }
}

DbValue SqliteFile::ExecuteScalar(const std::string& sql, const Parameters& parameters) {
    DbRowsReader rows = ExecuteReader(sql, parameters);
    return rows.Read() ? rows.GetObject(0) : DbValue{};
}

DbRowsReader SqliteFile::ExecuteReader(const std::string& sql, const Parameters& parameters) {
    DbRowsReader rows;
    rows.Init(Run(sql, parameters).get());
    return rows;
}

bool SqliteFile::HasRow(const std::string& sql, const Parameters& parameters) {
    const Statement cursor = Run(sql, parameters);
    return StepCursor(cursor.get());
}

void SqliteFile::ForEachText(const std::string& sql, const Parameters& parameters,
                             const std::function<bool(std::string_view)>& take) {
    const Statement cursor = Run(sql, parameters);
    while (StepCursor(cursor.get())) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(cursor.get(), 0));
        if (!take(std::string_view(text, sqlite3_column_bytes(cursor.get(), 0))))
            return;
    }
}

void SqliteFile::ForEachRow(const std::string& sql, const Parameters& parameters,
                            const std::function<void(const DbRow&)>& take) {
    const Statement cursor = Run(sql, parameters);
    const DbRow row(cursor.get());
    while (StepCursor(cursor.get()))
        take(row);
}

std::string_view DbRow::Text(int column) const {
    if (sqlite3_column_type(cursor, column) != SQLITE_TEXT)
        throw StoreError("a column holds a value of the wrong type", true);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(cursor, column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(cursor, column))};
}

std::int64_t DbRow::Integer(int column) const {
    return sqlite3_column_type(cursor, column) == SQLITE_INTEGER ? sqlite3_column_int64(cursor, column) : 0;
}

bool SqliteFile::IsColumnExist(const std::string& table, const std::string& column) {
    // A table that cannot be described has no columns to use; what is done to it next will say what is wrong.
    try {
        return ExecuteReader("SELECT 1 FROM pragma_table_info(?) WHERE name=?", {table, column}).HasRows();
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace quarn

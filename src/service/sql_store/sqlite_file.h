// A private SQLite file on one connection that stays open, with its statements kept prepared. Both stores stand on it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "service/local/record_set.h"
#include "service/local/store_error.h"
#include "service/sql_store/db_rows_reader.h"

struct sqlite3;

namespace quarn {

/// A row of a query that is running, read where it lies.
class DbRow {
public:
    explicit DbRow(sqlite3_stmt* cursor) : cursor(cursor) {}

    /// Throws `StoreError` for a value of another type.
    std::string_view Text(int column) const;
    /// 0 for a value of another type.
    std::int64_t Integer(int column) const;

private:
    sqlite3_stmt* cursor;
};

/// Every method but `IsColumnExist` throws `StoreError`.
class SqliteFile {
public:
    /// Values for a statement's parameters, in their order. Nothing from outside ever goes into a statement's text.
    using Parameters = std::vector<StoredValue>;

    /// Makes a missing file. One that is damaged or not a database is refused without a write.
    explicit SqliteFile(const std::string& path);

    /// Runs `setUp`, which makes and checks the tables, as one transaction. Call it once, before anything else.
    void SetUp(const std::function<void()>& setUp);
    void InTransaction(const std::function<void()>& work);

    void ExecuteNonQuery(const std::string& sql, const Parameters& parameters = {});
    /// The first column of the first row; null when there is no row.
    DbValue ExecuteScalar(const std::string& sql, const Parameters& parameters = {});
    DbRowsReader ExecuteReader(const std::string& sql, const Parameters& parameters = {});
    /// Whether the query finds a row, of which it reads nothing.
    bool HasRow(const std::string& sql, const Parameters& parameters);
    /// Hands over the first column of each row until `take` answers false. `take` must not run statements.
    void ForEachText(const std::string& sql, const Parameters& parameters,
                     const std::function<bool(std::string_view)>& take);
    /// Hands over each row, without a copy of it. `take` must not run statements.
    void ForEachRow(const std::string& sql, const Parameters& parameters,
                    const std::function<void(const DbRow&)>& take);

    /// Never throws: a table that cannot be described has no such column.
    bool IsColumnExist(const std::string& table, const std::string& column);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// The statement with its values bound; it is reset, and lets go of them, when the holder goes.
    Statement Run(const std::string& sql, const Parameters& parameters);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<std::string, Statement> prepared;
};

/// Moves to the next row; false after the last. Throws `StoreError`.
bool StepCursor(sqlite3_stmt* cursor);

/// The end of a query that takes these of its rows.
const char* SqlOrder(Pick pick);

}  // namespace quarn

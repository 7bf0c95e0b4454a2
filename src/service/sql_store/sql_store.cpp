/*
 * Keeps each kind of player record in its own SQL table and translates between records and rows.
 * ForEachColumn fixes one order of fields, and the column lists, the bound values and the reading
 * of rows all follow it, with the id at the end. Statements turns that order into SQL once per
 * table; Table adds conditions, runs the result on the shared SqliteFile and builds records from
 * the rows. The schema must be up to date before a Table is made, because Statements refuses a
 * missing column.
 */
#include "service/sql_store/sql_store.h"

#include <fmt/format.h>

#include "service/record_fields.h"
#include "service/sql_store/sql_schema.h"

namespace quarn {
namespace {

/// The fields of a record that its table holds, besides the id: all but a player's main character.
template <class Record, class Visit>
void ForEachColumn(Record& record, Visit visit) {
    ForEachField(record, [&](std::string_view name, auto& value) {
        if (!name.starts_with("mainCharacter"))
            visit(name, value);
    });
}

/// Adds the WHERE clause to `sql` and answers its values.
SqliteFile::Parameters AddConditions(std::string& sql, const Conditions& conditions) {
    // Conditions on playerId and dataId give " WHERE playerId=@playerId AND dataId=@dataId" and
    // two values in that order. Without conditions nothing is added and the statement covers the
    // whole table, also when it deletes. A field may appear once only: SQLite takes a repeated
    // name for one parameter, and binding the second value would fail.
    SqliteFile::Parameters values;
    for (const auto& [field, value] : conditions) {
        sql.append(values.empty() ? " WHERE " : " AND ").append(field).append("=@").append(field);
        values.push_back(value);
    }
    return values;
}

/// The statements name their columns, because an upgraded table has them in another order than a new one.
/// The id comes last in all of them, so one list of values serves both the insert and the update.
struct Statements {
    Statements(SqliteFile& file, const std::string& table, std::vector<std::string> columns) {
        std::vector<std::string> assignments;
        // Built before the id joins `columns`, so an update never sets the id. For columns a and b
        // it reads "SET a=@a, b=@b WHERE id=@id", which numbers the parameters 1, 2, 3 just as the
        // insert does.
        for (const std::string& column : columns)
            assignments.push_back(column + "=@" + column);
        columns.push_back("id");
        // Checked at opening, so that a table that does not fit stops the set-up rather than a
        // later query.
        for (const std::string& column : columns)
            if (!file.IsColumnExist(table, column))
                throw StoreError(fmt::format("the table {} has no column {}", table, column), true);

        select = fmt::format("SELECT {} FROM {}", fmt::join(columns, ", "), table);
        insert =
            fmt::format("INSERT INTO {} ({}) VALUES (@{})", table, fmt::join(columns, ", "), fmt::join(columns, ", @"));
        update = fmt::format("UPDATE {} SET {} WHERE id=@id", table, fmt::join(assignments, ", "));
        remove = "DELETE FROM " + table;
        contains = "SELECT 1 FROM " + table + " WHERE id=?";
    }

    std::string select, insert, update, remove, contains;
};

// The record set of one table. Values travel as parameters, so the SQL text varies only with the
// condition fields and the pick, and SqliteFile can reuse its prepared statement for each such
// text.
template <class Record>
class Table final : public RecordSet<Record> {
public:
    explicit Table(SqliteFile& file) : file(file), statements(file, RecordFields<Record>::kind, ColumnNames()) {}

    std::vector<std::shared_ptr<Record>> Find(const Conditions& conditions, Pick pick) override {
        std::string sql = statements.select;
        const auto values = AddConditions(sql, conditions);
        // Any pick but All stops after one row; for Last the order is reversed, so that row has
        // the highest rowid.
        sql.append(SqlOrder(pick)).append(pick == Pick::All ? "" : " LIMIT 1");

        std::vector<std::shared_ptr<Record>> records;
        // The row's texts are views into the running cursor; RecordAt copies them into the record
        // before the next step.
        file.ForEachRow(sql, values, [&](const DbRow& row) { records.push_back(RecordAt(row)); });
        return records;
    }

    bool Contains(const std::string& id) override { return file.HasRow(statements.contains, {id}); }

    void Insert(const Record& record) override { file.ExecuteNonQuery(statements.insert, ValuesOf(record)); }
    // An unknown id changes no row and raises no error, whereas inserting an id that exists breaks
    // the primary key and throws.
    void Update(const Record& record) override { file.ExecuteNonQuery(statements.update, ValuesOf(record)); }

    void Delete(const Conditions& conditions) override {
        std::string sql = statements.remove;
        const auto values = AddConditions(sql, conditions);
        file.ExecuteNonQuery(sql, values);
    }

private:
    static std::vector<std::string> ColumnNames() {
        std::vector<std::string> names;
        const Record sample{};
        ForEachColumn(sample, [&](std::string_view name, const auto&) { names.emplace_back(name); });
        return names;
    }

    static SqliteFile::Parameters ValuesOf(const Record& record) {
        SqliteFile::Parameters values;
        values.reserve(std::tuple_size_v<decltype(RecordFields<Record>::fields)> + 1);
        ForEachColumn(record, [&]<class V>(std::string_view, const V& value) {
            // Whatever is not a text is stored as a 64-bit integer, so a true flag becomes 1.
            if constexpr (std::is_same_v<V, std::string>)
                values.emplace_back(value);
            else
                values.emplace_back(static_cast<std::int64_t>(value));
        });
        values.emplace_back(record.Id());
        return values;
    }

    static std::shared_ptr<Record> RecordAt(const DbRow& row) {
        const auto record = std::make_shared<Record>();
        // Counts along with ForEachColumn, so each branch must advance it exactly once; after the
        // visit it stands at the id, the last column selected.
        int column = 0;
        ForEachColumn(*record, [&]<class V>(std::string_view, V& value) {
            if constexpr (std::is_same_v<V, std::string>)
                value = row.Text(column++);
            else if constexpr (std::is_same_v<V, bool>)
                value = static_cast<std::int32_t>(row.Integer(column++)) > 0;
            else
                value = static_cast<V>(row.Integer(column++));
        });
        // A record without an `id` member still stores what Id() answers, but has nowhere to read
        // it back to.
        if constexpr (requires { record->id; })
            record->id = row.Text(column);
        return record;
    }

    // Belongs to the SqlStore, so a table must not be used after its store is gone.
    SqliteFile& file;
    const Statements statements;
};

}  // namespace

template <class... Records>
void SqlStore::OpenTables() {
    ((SetOf<Records>() = std::make_unique<Table<Records>>(file)), ...);
}

SqlStore::SqlStore(const std::string& path) : file(path) {
    // Both steps share one transaction: if a table lacks a column that its record needs, the
    // exception also undoes the tables and columns just added.
    file.SetUp([this] {
        CreateAndUpgradeTables(file);
        OpenTables<Player, PlayerItem, PlayerAchievement, PlayerAuth, PlayerCurrency, PlayerStamina, PlayerFormation,
                   PlayerUnlockItem, PlayerClearStage, PlayerBattle>();
    });
}

}  // namespace quarn

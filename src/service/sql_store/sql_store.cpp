#include "service/sql_store/sql_store.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarn {
namespace {

struct SpecialColumn {
    std::string_view table, name, defaultValue;
    bool isUpgrade;  ///< Files of earlier versions lack it.
};

// Every other column is a field of its record, NOT NULL and without a default. Upgrades run in this order.
constexpr SpecialColumn specialColumns[] = {
    {"player", "selectedFormation", "''", false},     {"player", "arenaScore", "0", true},
    {"player", "highestArenaRank", "0", true},        {"player", "highestArenaRankCurrentSeason", "0", true},
    {"player", "selectedArenaFormation", "''", true}, {"playerBattle", "battleType", "0", true},
};

bool HasColumn(const RecordKind::Field& field) {
    return field.name != "mainCharacter" && field.name != "mainCharacterExp";
}

std::string ColumnDefinition(const RecordKind& kind, const RecordKind::Field& field) {
    auto text = fmt::format("{} {} NOT NULL", field.name, field.type == RecordKind::Type::Text ? "TEXT" : "INTEGER");
    if (field.name == "id")
        text += " PRIMARY KEY";
    for (const SpecialColumn& column : specialColumns)
        if (column.table == kind.name && column.name == field.name)
            text += fmt::format(" DEFAULT {}", column.defaultValue);
    return text;
}

/// Adds the WHERE clause to `sql` and answers its values.
SqliteFile::Parameters AddConditions(std::string& sql, const Conditions& conditions) {
    SqliteFile::Parameters values;
    for (const Condition& condition : conditions) {
        sql.append(values.empty() ? " WHERE " : " AND ").append(condition.field).append("=?");
        values.push_back(condition.value);
    }
    return values;
}

}  // namespace

SqlStore::SqlStore(const std::string& path) : file(path) {
    file.SetUp([this] {
        for (const RecordKind* kind : AllRecordKinds())
            SetUpTable(*kind);
    });
}

void SqlStore::SetUpTable(const RecordKind& kind) {
    Table& table = tables[&kind];
    std::vector<std::string> names, definitions, parameters, assignments;
    for (const auto& field : kind.fields) {
        if (!HasColumn(field))
            continue;
        table.fields.push_back(kind.IndexOf(field.name));
        names.emplace_back(field.name);
        definitions.push_back(ColumnDefinition(kind, field));
        parameters.push_back(fmt::format("?{}", names.size()));
        if (field.name != "id")
            assignments.push_back(names.back() + "=" + parameters.back());
    }
    // Columns are always named: an upgraded table has them in another order than a new one.
    table.select = fmt::format("SELECT {} FROM {}", fmt::join(names, ", "), kind.name);
    table.insert =
        fmt::format("INSERT INTO {} ({}) VALUES ({})", kind.name, fmt::join(names, ", "), fmt::join(parameters, ", "));
    table.update = fmt::format("UPDATE {} SET {} WHERE id=?1", kind.name, fmt::join(assignments, ", "));

    file.ExecuteNonQuery(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", kind.name, fmt::join(definitions, ", ")));
    for (const SpecialColumn& column : specialColumns)
        if (column.isUpgrade && column.table == kind.name && !file.IsColumnExist(kind.name, std::string(column.name)))
            file.ExecuteNonQuery(fmt::format("ALTER TABLE {} ADD {};", kind.name,
                                             ColumnDefinition(kind, kind.fields[kind.IndexOf(column.name)])));
    for (const std::string& name : names)
        if (!file.IsColumnExist(kind.name, name))
            throw StoreError(fmt::format("the table {} has no column {}", kind.name, name), true);
}

std::vector<RecordStore::Row> SqlStore::SelectRows(const RecordKind& kind, const Conditions& conditions, Pick pick) {
    const Table& table = tables.at(&kind);
    std::string sql = table.select;
    const auto values = AddConditions(sql, conditions);
    sql.append(SqlOrder(pick)).append(pick == Pick::All ? "" : " LIMIT 1");

    std::vector<Row> rows;
    for (DbRowsReader reader = file.ExecuteReader(sql, values); reader.Read();) {
        Row& row = rows.emplace_back();
        row.reserve(kind.fields.size());
        int column = 0;
        for (const auto& field : kind.fields) {
            if (field.type == RecordKind::Type::Text)
                row.emplace_back(HasColumn(field) ? reader.GetString(column++) : "");
            else
                row.emplace_back(HasColumn(field) ? reader.GetInt64(column++) : 0);
        }
    }
    return rows;
}

void SqlStore::Write(const std::string& sql, const Table& table, const Row& row) {
    SqliteFile::Parameters values;
    values.reserve(table.fields.size());
    for (std::size_t field : table.fields)
        values.push_back(row[field]);
    file.ExecuteNonQuery(sql, values);
}

void SqlStore::InsertRow(const RecordKind& kind, const Row& row) {
    const Table& table = tables.at(&kind);
    Write(table.insert, table, row);
}

void SqlStore::UpdateRow(const RecordKind& kind, const Row& row) {
    const Table& table = tables.at(&kind);
    Write(table.update, table, row);
}

void SqlStore::DeleteRows(const RecordKind& kind, const Conditions& conditions) {
    std::string sql = "DELETE FROM " + kind.name;
    const auto values = AddConditions(sql, conditions);
    file.ExecuteNonQuery(sql, values);
}

}  // namespace quarn

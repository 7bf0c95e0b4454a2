/*
 * Copies a query's whole answer into memory and then hands out its values by row and column. Init
 * drains the cursor into `names` and `data`, Read moves `currentRow` over that copy, and the
 * getters all look values up through Find, which checks row and column together. The strict
 * getters turn a failed lookup into `StoreError`, GetInt64 and GetDouble into 0. `currentRow`
 * starts at -1, so Read must succeed before a getter can find anything.
 */
#include "service/sql_store/db_rows_reader.h"

#include <sqlite3.h>
#include <utf8proc.h>

#include <algorithm>
#include <ctime>

#include "service/sql_store/sqlite_file.h"

namespace quarn {
namespace {

// SQLite's text and blob pointers hold only until the cursor moves on, so both are copied. The
// length comes from the byte count, which keeps zero bytes inside a text.
DbValue ValueAt(sqlite3_stmt* cursor, int column) {
    switch (sqlite3_column_type(cursor, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(cursor, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(cursor, column);
        case SQLITE_TEXT: {
            const auto* text = sqlite3_column_text(cursor, column);
            return std::string(text, text + sqlite3_column_bytes(cursor, column));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(cursor, column));
            return std::vector(bytes, bytes + sqlite3_column_bytes(cursor, column));
        }
        default:
            return {};
    }
}

}  // namespace

void DbRowsReader::Init(sqlite3_stmt* cursor) {
    names.clear();
    data.clear();
    const int count = sqlite3_column_count(cursor);
    names.reserve(count);
    for (int column = 0; column < count; ++column) {
        const std::string_view name = sqlite3_column_name(cursor, column);
        // Find stops at the first match, so a second column of the same name could not be reached
        // by name.
        if (std::ranges::find(names, name) != names.end())
            throw StoreError("a query has two columns named " + std::string(name));
        names.emplace_back(name);
    }
    while (StepCursor(cursor)) {
        auto& row = data.emplace_back();
        row.reserve(count);
        for (int column = 0; column < count; ++column)
            row.push_back(ValueAt(cursor, column));
    }
}

bool DbRowsReader::Read() {
    // With two rows `currentRow` goes -1, 0, 1; the third call finds 1 + 1 >= 2 and leaves it at
    // 1, so the last row stays readable.
    if (currentRow + 1 >= RowCount())
        return false;
    ++currentRow;
    return true;
}

const DbValue* DbRowsReader::Find(Column column) const {
    const auto* name = std::get_if<std::string_view>(&column);
    const auto index = name ? std::ranges::find(names, *name) - names.begin() : std::get<int>(column);
    // An unknown name gives the end position, which equals FieldCount() and fails the same test as
    // a position out of range.
    if (currentRow < 0 || currentRow >= RowCount() || index < 0 || index >= FieldCount())
        return nullptr;
    return &data[currentRow][index];
}

const DbValue& DbRowsReader::GetObject(Column column) const {
    if (const DbValue* value = Find(column))
        return *value;
    throw StoreError("a query has no such row or column");
}

template <class V>
const V& DbRowsReader::Get(Column column) const {
    // Nothing is converted: a NULL, or an INTEGER where a text is asked for, counts as the wrong
    // type.
    if (const V* value = std::get_if<V>(&GetObject(column)))
        return *value;
    throw StoreError("a column holds a value of the wrong type", true);
}

const std::string& DbRowsReader::GetString(Column column) const {
    return Get<std::string>(column);
}

bool DbRowsReader::GetBoolean(Column column) const {
    return Get<std::int64_t>(column) != 0;
}

std::uint8_t DbRowsReader::GetByte(Column column) const {
    return static_cast<std::uint8_t>(Get<std::int64_t>(column));
}

char16_t DbRowsReader::GetChar(Column column) const {
    const std::string& text = GetString(column);
    utf8proc_int32_t letter = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &letter);
    // The one character must use up the whole text: "é" is two bytes and decodes with length 2,
    // but "ab" decodes with length 1 and is refused. An empty text gives length 0, equal to its
    // size, and so needs its own test.
    if (text.empty() || length != std::ssize(text) || letter > 0xFFFF)
        throw StoreError("a column does not hold one character");
    return static_cast<char16_t>(letter);
}

std::int64_t DbRowsReader::GetDateTime(Column column) const {
    std::tm moment{};
    const char* rest = strptime(GetString(column).c_str(), "%Y-%m-%d %H:%M:%S", &moment);
    if (!rest || *rest)
        throw StoreError("a column does not hold a date and time");
    return timegm(&moment);
}

std::int64_t DbRowsReader::GetInt64(Column column) const {
    // `get_if` answers null for a null pointer too, so a missing row or column and a value of
    // another type all end as 0.
    const auto* value = std::get_if<std::int64_t>(Find(column));
    return value ? *value : 0;
}

double DbRowsReader::GetDouble(Column column) const {
    // An INTEGER is another type here: a stored 3 answers 0, not 3.0.
    const auto* value = std::get_if<double>(Find(column));
    return value ? *value : 0;
}

}  // namespace quarn

// The rows of one query, copied out of the database so that they can be walked while other statements run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace quarn {

/// Null, INTEGER, REAL, TEXT or BLOB, as the database holds it.
using DbValue = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::byte>>;

class DbRowsReader {
public:
    /// A position from 0, or an exact name.
    using Column = std::variant<int, std::string_view>;

    /// Copies the rows that the cursor has left. Throws `StoreError`.
    void Init(sqlite3_stmt* cursor);

    int FieldCount() const { return static_cast<int>(names.size()); }
    /// A query's answer has no hidden columns.
    int VisibleFieldCount() const { return FieldCount(); }
    int RowCount() const { return static_cast<int>(data.size()); }
    bool HasRows() const { return !data.empty(); }

    /// Moves to the next row; after the last it answers false and stays there.
    bool Read();
    void ResetReader() { currentRow = -1; }

    // These throw `StoreError` without a current row, for a column that the row lacks, and for a value of another type.
    const DbValue& GetObject(Column column) const;
    const std::string& GetString(Column column) const;
    bool GetBoolean(Column column) const;
    std::uint8_t GetByte(Column column) const;
    std::int8_t GetSByte(Column column) const { return static_cast<std::int8_t>(GetByte(column)); }
    /// SQLite has no type for these two, and keeps them as text: one 16-bit character; "2027-01-04 09:00:00" in UTC.
    char16_t GetChar(Column column) const;
    /// In seconds since 1970.
    std::int64_t GetDateTime(Column column) const;

    // These answer 0 in the same cases. The narrow integers keep the value's lowest bits.
    std::int64_t GetInt64(Column column) const;
    std::uint64_t GetUInt64(Column column) const { return static_cast<std::uint64_t>(GetInt64(column)); }
    std::int32_t GetInt32(Column column) const { return static_cast<std::int32_t>(GetInt64(column)); }
    std::uint32_t GetUInt32(Column column) const { return static_cast<std::uint32_t>(GetInt64(column)); }
    std::int16_t GetInt16(Column column) const { return static_cast<std::int16_t>(GetInt64(column)); }
    std::uint16_t GetUInt16(Column column) const { return static_cast<std::uint16_t>(GetInt64(column)); }
    double GetDouble(Column column) const;
    float GetFloat(Column column) const { return static_cast<float>(GetDouble(column)); }
    long double GetDecimal(Column column) const { return GetDouble(column); }

private:
    const DbValue* Find(Column column) const;
    template <class V>
    const V& Get(Column column) const;

    std::vector<std::string> names;
    std::vector<std::vector<DbValue>> data;
    int currentRow = -1;
};

}  // namespace quarn

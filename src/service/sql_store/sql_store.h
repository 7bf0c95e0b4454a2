// Player records as rows of ten tables. Texts are compared exactly.
#pragma once

#include <map>

#include "service/local/record_store.h"
#include "service/sql_store/sqlite_file.h"

namespace quarn {

class SqlStore final : public RecordStore {
public:
    /// Makes the missing tables and upgrades those of earlier versions.
    explicit SqlStore(const std::string& path);

    void InTransaction(const std::function<void()>& work) override { file.InTransaction(work); }
    bool SameText(const std::string& a, const std::string& b) const override { return a == b; }

private:
    struct Table {
        /// For each column, its place in a `Row`.
        std::vector<std::size_t> fields;
        std::string select, insert, update;
    };

    std::vector<Row> SelectRows(const RecordKind& kind, const Conditions& conditions, Pick pick) override;
    void InsertRow(const RecordKind& kind, const Row& row) override;
    void UpdateRow(const RecordKind& kind, const Row& row) override;
    void DeleteRows(const RecordKind& kind, const Conditions& conditions) override;

    void SetUpTable(const RecordKind& kind);
    void Write(const std::string& sql, const Table& table, const Row& row);

    SqliteFile file;
    std::map<const RecordKind*, Table> tables;
};

}  // namespace quarn

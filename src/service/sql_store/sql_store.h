// Player records as rows of ten tables (sql_schema.cpp). Texts are compared exactly.
#pragma once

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
    template <class... Records>
    void OpenTables();

    SqliteFile file;
};

}  // namespace quarn

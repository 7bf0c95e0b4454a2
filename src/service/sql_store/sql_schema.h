// The tables of the SQL store. Players' files hold them as they are, so a new column needs an upgrade as well.
#pragma once

namespace quarn {

class SqliteFile;

/// Makes the missing tables, and adds the columns that the files of earlier versions lack. Throws `StoreError`.
void CreateAndUpgradeTables(SqliteFile& file);

}  // namespace quarn

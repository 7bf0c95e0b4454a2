// The local back-end that keeps the game in SQL tables.
#pragma once

#include "service/local/local_game_service.h"

namespace quarn {

class SQLiteGameService : public LocalGameService {
public:
    SQLiteGameService();

    static void Describe(Schema<SQLiteGameService>& schema);

private:
    std::unique_ptr<RecordStore> OpenStore(const std::string& path) const override;
};

}  // namespace quarn

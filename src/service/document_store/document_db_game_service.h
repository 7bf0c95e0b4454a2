// The local back-end that keeps the game in collections of documents.
#pragma once

#include "service/local/local_game_service.h"

namespace quarn {

class DocumentDbGameService final : public LocalGameService {
public:
    DocumentDbGameService();

    static void Describe(Schema<DocumentDbGameService>& schema);

private:
    std::unique_ptr<RecordStore> OpenStore(const std::string& path) const override;
};

}  // namespace quarn

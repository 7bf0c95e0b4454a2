/*
 * A local game service that keeps its records in a DocumentStore. It hands the base its database
 * path and its own set of rules, and overrides only how the store is opened.
 */
#include "service/document_store/document_db_game_service.h"

#include "engine/content/schema.h"
#include "service/document_store/document_store.h"

namespace quarn {
namespace {

constexpr BackEndDifferences documentRules{
    .emptySlotsShareExperience = false,
    .boostDoublesCharacterExperience = false,
    .rivalsLookedAt = 10,
    .rivalsOffered = 10,
    .rivalScoreFactor = 2,
    .duelAnswersNewBestRanks = false,
    .boxAnswersStamina = false,
    .messageBoxReportsStamina = true,
    .movesFromLastSlot = false,
};

}  // namespace

DocumentDbGameService::DocumentDbGameService() : LocalGameService("./quarnDb.db", documentRules) {}

void DocumentDbGameService::Describe(Schema<DocumentDbGameService>& schema) {
    schema.Base<LocalGameService>();
}

// The caller owns the store. A call from the base's constructor would not reach this override.
std::unique_ptr<RecordStore> DocumentDbGameService::OpenStore(const std::string& path) const {
    return std::make_unique<DocumentStore>(path);
}

}  // namespace quarn

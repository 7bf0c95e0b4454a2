// Player records as documents (db_document.h) in ten collections. Texts are matched loosely (loose_text.h).
#pragma once

#include "service/local/record_store.h"
#include "service/sql_store/sqlite_file.h"

namespace quarn {

/// A collection is a table of `key`, `owner` and `document`. The first two are the compared forms of the document's id
/// and player id, so that a look-up reads only the documents that can match.
class DocumentStore final : public RecordStore {
public:
    explicit DocumentStore(const std::string& path);

    void InTransaction(const std::function<void()>& work) override { db.InTransaction(work); }
    bool SameText(const std::string& a, const std::string& b) const override;

private:
    template <class Document>
    RecordSet<typename Document::Record>* OpenCollection();

    SqliteFile db;
    // One handle for each kind of record.
    RecordSet<Player>* colPlayer = nullptr;
    RecordSet<PlayerItem>* colPlayerItem = nullptr;
    RecordSet<PlayerAchievement>* colPlayerAchievement = nullptr;
    RecordSet<PlayerAuth>* colPlayerAuth = nullptr;
    RecordSet<PlayerCurrency>* colPlayerCurrency = nullptr;
    RecordSet<PlayerStamina>* colPlayerStamina = nullptr;
    RecordSet<PlayerFormation>* colPlayerFormation = nullptr;
    RecordSet<PlayerUnlockItem>* colPlayerUnlockItem = nullptr;
    RecordSet<PlayerClearStage>* colPlayerClearStage = nullptr;
    RecordSet<PlayerBattle>* colPlayerBattle = nullptr;
};

}  // namespace quarn

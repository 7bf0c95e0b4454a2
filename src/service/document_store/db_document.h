// A player record as the document store keeps it. Documents never leave the store; the rules see records.
#pragma once

#include <string_view>

#include "core/records/records.h"

namespace quarn {

/// Its stored form is a JSON object with the key under "_id" and the record's fields under capitalised names.
/// Its texts are trimmed and its arena score is never below 0, however it was made.
template <class Kind>
class DbDocument {
public:
    using Record = Kind;

    /// Every text is empty and every number 0.
    DbDocument();
    explicit DbDocument(const Record& record);

    /// A field that is left out reads as empty or 0. Throws `StoreError` for what is not a document of this kind.
    static DbDocument FromJson(std::string_view json);
    /// Leaves out the empty texts.
    std::string ToJson() const;
    /// `DbDocument(record).ToJson()`, without the copy when the record is already as a document keeps it.
    static std::string JsonOf(const Record& record);

    const std::string& Id() const { return key; }
    const Record& Members() const { return members; }

    /// A new record for each document, in their order.
    static std::vector<std::shared_ptr<Record>> CloneList(std::vector<DbDocument>&& documents);

private:
    void Normalise();
    static bool IsNormal(const Record& record);
    static std::string Write(const std::string& key, const Record& members);

    std::string key;
    Record members;
};

using DbPlayer = DbDocument<Player>;
using DbPlayerItem = DbDocument<PlayerItem>;
using DbPlayerAchievement = DbDocument<PlayerAchievement>;
using DbPlayerAuth = DbDocument<PlayerAuth>;
using DbPlayerCurrency = DbDocument<PlayerCurrency>;
using DbPlayerStamina = DbDocument<PlayerStamina>;
using DbPlayerFormation = DbDocument<PlayerFormation>;
using DbPlayerUnlockItem = DbDocument<PlayerUnlockItem>;
using DbPlayerClearStage = DbDocument<PlayerClearStage>;
using DbPlayerBattle = DbDocument<PlayerBattle>;
/// No collection holds it: friends exist only on a web service.
using DbPlayerPair = DbDocument<PlayerPair>;

}  // namespace quarn

/*
 * Turns player records into JSON for the document store and back. Writing starts at JsonOf, which
 * copies the record only when it needs normalising, and ends in Write, which feeds a
 * DocumentWriter. Reading starts at FromJson, which fills an empty document field by field and
 * normalises it at the end. Both ways visit the members through ForEachField, so the names written
 * are the names looked for.
 */
#include "service/document_store/db_document.h"

#include <algorithm>

#include "service/document_store/document_json.h"
#include "service/document_store/loose_text.h"
#include "service/local/store_error.h"
#include "service/record_fields.h"

namespace quarn {
namespace {

/// How a field of a record's type is kept in a document.
template <class V>
using StoredAs = std::conditional_t<std::is_same_v<V, std::string> || std::is_same_v<V, bool>, V, std::int64_t>;

/// False when the value is of another type than the field.
template <class V>
bool Assign(V& field, DocumentValue& value) {
    // A null arrives as monostate: it counts as a match but leaves the field as it was. Numbers
    // come as 64 bits and are cast to the field's own type.
    auto* stored = std::get_if<StoredAs<V>>(&value);
    if (stored)
        field = static_cast<V>(std::move(*stored));
    return stored || std::holds_alternative<std::monostate>(value);
}

}  // namespace

template <class Kind>
DbDocument<Kind>::DbDocument() {
    // Overrides any default that a record type gives its members, so a field missing from a
    // document reads as empty or 0.
    ForEachField(members, [](const char*, auto& value) { value = {}; });
}

template <class Kind>
DbDocument<Kind>::DbDocument(const Record& record) : key(record.Id()), members(record) {
    Normalise();
}

template <class Kind>
void DbDocument<Kind>::Normalise() {
    TrimForStoring(key);
    ForEachField(members, []<class V>(const char*, V& value) {
        if constexpr (std::is_same_v<V, std::string>)
            TrimForStoring(value);
    });
    // Follows the trimming of the key, so that the record and its document carry the same id.
    if constexpr (requires { members.id; })
        members.id = key;
    if constexpr (requires { members.arenaScore; })
        members.arenaScore = std::max(members.arenaScore, 0);
}

template <class Kind>
DbDocument<Kind> DbDocument<Kind>::FromJson(std::string_view json) {
    DbDocument document;
    // A name that is not known is refused, since it may be a damaged one, and the next update would lose its value.
    const bool isSound = ReadDocumentFields(json, [&](std::string_view field, DocumentValue& value) {
        bool isTaken = field == "id" && Assign(document.key, value);
        // A name that matches neither the key nor a member leaves isTaken false, which ends the
        // reading at once.
        ForEachField(document.members, [&](const char* name, auto& member) {
            if (field == name)
                isTaken = Assign(member, value);
        });
        return isTaken;
    });
    if (!isSound)
        throw StoreError(std::string("a document of ") + RecordFields<Record>::kind + " cannot be read", true);
    document.Normalise();
    return document;
}

template <class Kind>
bool DbDocument<Kind>::IsNormal(const Record& record) {
    // Has to mirror Normalise: a rule added there but not here would let JsonOf write a record
    // that still breaks it.
    bool isNormal = IsStoredAsItIs(record.Id());
    ForEachField(record, [&]<class V>(const char*, const V& value) {
        if constexpr (std::is_same_v<V, std::string>)
            isNormal = isNormal && IsStoredAsItIs(value);
    });
    if constexpr (requires { record.arenaScore; })
        isNormal = isNormal && record.arenaScore >= 0;
    return isNormal;
}

template <class Kind>
std::string DbDocument<Kind>::Write(const std::string& key, const Record& members) {
    DocumentWriter writer;
    writer.Write("id", key);
    ForEachField(members, [&]<class V>(const char* name, const V& value) {
        // The cast picks the writer's overload. A plain int would fit the 64-bit and the bool one
        // equally well and not compile.
        writer.Write(name, static_cast<StoredAs<V>>(value));
    });
    return writer.Finish();
}

template <class Kind>
std::string DbDocument<Kind>::ToJson() const {
    return Write(key, members);
}

template <class Kind>
std::string DbDocument<Kind>::JsonOf(const Record& record) {
    // A record with an arenaScore of -5 is not normal, so a copy is raised to 0 and written while
    // the caller's record stays as it was.
    return IsNormal(record) ? Write(record.Id(), record) : DbDocument(record).ToJson();
}

template <class Kind>
std::vector<std::shared_ptr<Kind>> DbDocument<Kind>::CloneList(std::vector<DbDocument>&& documents) {
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(documents.size());
    // The members are moved out, so the documents are spent afterwards.
    for (DbDocument& document : documents)
        records.push_back(std::make_shared<Record>(std::move(document.members)));
    return records;
}

// The member templates are defined in this source file, so a new kind needs its own line here or
// its users will not link.
template class DbDocument<Player>;
template class DbDocument<PlayerItem>;
template class DbDocument<PlayerAchievement>;
template class DbDocument<PlayerAuth>;
template class DbDocument<PlayerCurrency>;
template class DbDocument<PlayerStamina>;
template class DbDocument<PlayerFormation>;
template class DbDocument<PlayerUnlockItem>;
template class DbDocument<PlayerClearStage>;
template class DbDocument<PlayerBattle>;
template class DbDocument<PlayerPair>;

}  // namespace quarn

#include "service/document_store/document_store.h"

#include <algorithm>

#include "service/document_store/document.h"
#include "service/document_store/loose_text.h"

namespace quarn {
namespace {

std::string ComparedForm(const StoredValue& value) {
    return ComparedText(std::get<std::string>(value));
}

/// The values of the columns `key`, `owner` and `document`. A player has no owner.
SqliteFile::Parameters Columns(const RecordKind& kind, const std::vector<StoredValue>& row) {
    const bool hasOwner = kind.fields[1].name == "playerId";
    return {ComparedForm(row[0]), hasOwner ? ComparedForm(row[1]) : "", WriteDocument(kind, row)};
}

}  // namespace

DocumentStore::DocumentStore(const std::string& path) : file(path) {
    file.SetUp([this] {
        for (const RecordKind* kind : AllRecordKinds())
            SetUpCollection(*kind);
    });
}

void DocumentStore::SetUpCollection(const RecordKind& kind) {
    file.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS " + kind.name +
                         " (key TEXT NOT NULL PRIMARY KEY, owner TEXT NOT NULL, document TEXT NOT NULL)");
    for (const char* column : {"key", "owner", "document"})
        if (!file.IsColumnExist(kind.name, column))
            throw StoreError(kind.name + " is not a collection", true);
    if (file.ExecuteScalar("SELECT COUNT(*) FROM " + kind.name + " WHERE NOT json_valid(document)") !=
        DbValue(std::int64_t{0}))
        throw StoreError("a document of " + kind.name + " cannot be read", true);
}

bool DocumentStore::SameText(const std::string& a, const std::string& b) const {
    return ComparedText(a) == ComparedText(b);
}

std::vector<RecordStore::Row> DocumentStore::SelectRows(const RecordKind& kind, const Conditions& conditions,
                                                        Pick pick) {
    // The database tests keys, owners and numbers. Only the other texts need the document decoded.
    std::string sql = "SELECT document FROM " + kind.name + " WHERE 1";
    SqliteFile::Parameters values;
    std::vector<std::pair<std::size_t, std::string>> texts;
    for (const auto& [field, value] : conditions) {
        if (field == "id" || field == "playerId") {
            sql += field == "id" ? " AND key=?" : " AND owner=?";
            values.push_back(ComparedForm(value));
        } else if (std::holds_alternative<std::int64_t>(value)) {
            sql += " AND json_extract(document, '$." + DocumentFieldName(field) + "')=?";
            values.push_back(value);
        } else {
            texts.emplace_back(kind.IndexOf(field), ComparedForm(value));
        }
    }

    std::vector<Row> rows;
    file.ForEachText(sql + SqlOrder(pick), values, [&](std::string_view document) {
        Row row = ReadDocument(kind, document);
        if (std::ranges::all_of(texts, [&](const auto& text) { return ComparedForm(row[text.first]) == text.second; }))
            rows.push_back(std::move(row));
        return pick == Pick::All || rows.empty();
    });
    return rows;
}

void DocumentStore::InsertRow(const RecordKind& kind, const Row& row) {
    file.ExecuteNonQuery("INSERT INTO " + kind.name + " (key, owner, document) VALUES (?, ?, ?)", Columns(kind, row));
}

void DocumentStore::UpdateRow(const RecordKind& kind, const Row& row) {
    file.ExecuteNonQuery("UPDATE " + kind.name + " SET owner=?2, document=?3 WHERE key=?1", Columns(kind, row));
}

void DocumentStore::DeleteRows(const RecordKind& kind, const Conditions& conditions) {
    for (const Row& row : SelectRows(kind, conditions, Pick::All))
        file.ExecuteNonQuery("DELETE FROM " + kind.name + " WHERE key=?", {ComparedForm(row[0])});
}

}  // namespace quarn

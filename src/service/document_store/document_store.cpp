/*
 * Keeps the records of each kind as rows of one SQLite table, holding the record's JSON beside the
 * compared forms of its id and owner. A search first becomes a `Query`, whose SQL narrows the rows
 * by key, owner and numbers. Each row that passes is decoded, and its other texts are tested in
 * C++. Writes go the other way, from a record through `Columns` to the bound values of a fixed
 * statement. The constructor opens every collection before the index that relies on one of them.
 */
#include "service/document_store/document_store.h"

#include <algorithm>

#include "service/document_store/db_document.h"
#include "service/document_store/document_json.h"
#include "service/document_store/loose_text.h"
#include "service/record_fields.h"

namespace quarn {
namespace {

void CreateAndCheckCollection(SqliteFile& file, const std::string& name) {
    file.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS " + name +
                         " (key TEXT NOT NULL PRIMARY KEY, owner TEXT NOT NULL, document TEXT NOT NULL)");
    // A table that already exists is left alone by the statement above, whatever its columns are,
    // so they are checked here.
    for (const char* column : {"key", "owner", "document"})
        if (!file.IsColumnExist(name, column))
            throw StoreError(name + " is not a collection", true);
    // `json_extract` raises an error on malformed JSON, so a single bad row could make a later
    // search by number fail. This test reads every row, and its cost grows with the table.
    if (file.ExecuteScalar("SELECT COUNT(*) FROM " + name + " WHERE NOT json_valid(document)") !=
        DbValue(std::int64_t{0}))
        throw StoreError("a document of " + name + " cannot be read", true);
}

/// A number of the document, as the database reads it.
std::string NumberOf(std::string_view field) {
    // "battleResult" gives `json_extract(document, '$.BattleResult')`. The index and the searches
    // both take the expression from here, because SQLite uses an index on an expression only where
    // the query has the same one.
    return "json_extract(document, '$." + DocumentFieldName(field) + "')";
}

/// The database tests keys, owners and numbers. Only the other texts need the document decoded.
struct Query {
    Query(const std::string& collection, const Conditions& conditions, Pick pick) {
        // The index of a player's open battles would have the player's every battle read and sorted, where walking
        // them from the newest finds the one that is asked for at once.
        const bool isByKeyOrNumber = std::ranges::any_of(conditions, [](const auto& condition) {
            // `NOT INDEXED` would also bar the index behind the primary key, so a search by id has
            // to be exempt from it.
            return condition.field == "id" || !std::holds_alternative<std::string>(condition.value);
        });
        sql.reserve(160);
        // `WHERE 1` is true for every row, so each condition can be added with AND, and no
        // condition at all selects the whole table.
        sql.append("SELECT document FROM ")
            .append(collection)
            .append(isByKeyOrNumber ? " WHERE 1" : " NOT INDEXED WHERE 1");
        for (const auto& [field, value] : conditions) {
            const auto* text = std::get_if<std::string>(&value);
            // Each `?` and its value are added together, which keeps them in the same order. A
            // player id "Ab" with a `battleResult` of 1 gives `owner=?` and then the number test,
            // with the values "ab" and 1.
            if (!text) {
                sql.append(" AND ").append(NumberOf(field)).append("=?");
                values.push_back(value);
            } else if (field == "id" || field == "playerId") {
                sql += field == "id" ? " AND key=?" : " AND owner=?";
                values.push_back(ComparedText(*text));
            } else {
                texts.emplace_back(field, ComparedText(*text));
            }
        }
        sql += SqlOrder(pick);
    }

    // Every wanted text must be found in a field of that name. A name that is not a text field of
    // the record leaves `isEqual` false, so nothing matches. Without wanted texts every record
    // passes.
    template <class Record>
    bool MatchesTexts(const Record& record) const {
        return std::ranges::all_of(texts, [&](const auto& wanted) {
            bool isEqual = false;
            ForEachField(record, [&]<class V>(const char* name, const V& value) {
                if constexpr (std::is_same_v<V, std::string>)
                    isEqual = isEqual || (wanted.first == name && IsComparedAs(value, wanted.second));
            });
            return isEqual;
        });
    }

    std::string sql;
    SqliteFile::Parameters values;
    // The names are views, so a query must not outlive the names they point to. `FindDocuments`
    // uses it up within one call.
    std::vector<std::pair<std::string_view, std::string>> texts;
};

template <class Document, class Record = typename Document::Record>
class Collection final : public RecordSet<Record> {
public:
    explicit Collection(SqliteFile& file) : file(file) { CreateAndCheckCollection(file, name); }

    std::vector<std::shared_ptr<Record>> Find(const Conditions& conditions, Pick pick) override {
        return Document::CloneList(FindDocuments(conditions, pick));
    }

    bool Contains(const std::string& id) override { return file.HasRow(contains, {ComparedText(id)}); }

    // The key is the compared form, so ids that differ only in case or accents collide on the
    // primary key.
    void Insert(const Record& record) override { file.ExecuteNonQuery(insert, Columns(record)); }
    // The numbered parameters let this statement take the values in the same order as the insert.
    void Update(const Record& record) override { file.ExecuteNonQuery(update, Columns(record)); }

    void Delete(const Conditions& conditions) override {
        // The list is complete before the first row is removed, so no row is deleted while the
        // search is still reading. Going by key also covers conditions that SQL cannot test.
        for (const Document& document : FindDocuments(conditions, Pick::All))
            file.ExecuteNonQuery(remove, {ComparedText(document.Id())});
    }

private:
    std::vector<Document> FindDocuments(const Conditions& conditions, Pick pick) {
        const Query query(name, conditions, pick);
        std::vector<Document> documents;
        file.ForEachText(query.sql, query.values, [&](std::string_view json) {
            if (Document document = Document::FromJson(json); query.MatchesTexts(document.Members()))
                documents.push_back(std::move(document));
            // Reading stops at the first match unless all are wanted. SQL could not stop there
            // itself, as a row it returns may still fail the test of its texts.
            return pick == Pick::All || documents.empty();
        });
        return documents;
    }

    /// The values of `key`, `owner` and `document`. A player has no owner. The compared forms are the same for a text
    /// and for its trimmed form.
    static SqliteFile::Parameters Columns(const Record& record) {
        // Stays empty, not null, for a record without a player id, because the column is NOT NULL.
        std::string owner;
        if constexpr (requires { record.playerId; })
            owner = ComparedText(record.playerId);
        return {ComparedText(record.Id()), std::move(owner), Document::JsonOf(record)};
    }

    SqliteFile& file;
    // Must stay above the four statements, since members are initialised in the order of their
    // declaration.
    const std::string name = RecordFields<Record>::kind;
    const std::string insert = "INSERT INTO " + name + " (key, owner, document) VALUES (?, ?, ?)";
    const std::string update = "UPDATE " + name + " SET owner=?2, document=?3 WHERE key=?1";
    const std::string remove = "DELETE FROM " + name + " WHERE key=?";
    const std::string contains = "SELECT 1 FROM " + name + " WHERE key=?";
};

}  // namespace

template <class Document>
RecordSet<typename Document::Record>* DocumentStore::OpenCollection() {
    auto& collection = SetOf<typename Document::Record>();
    collection = std::make_unique<Collection<Document>>(db);
    return collection.get();
}

DocumentStore::DocumentStore(const std::string& path) : db(path) {
    db.SetUp([this] {
        colPlayer = OpenCollection<DbPlayer>();
        colPlayerItem = OpenCollection<DbPlayerItem>();
        colPlayerAchievement = OpenCollection<DbPlayerAchievement>();
        colPlayerAuth = OpenCollection<DbPlayerAuth>();
        colPlayerCurrency = OpenCollection<DbPlayerCurrency>();
        colPlayerStamina = OpenCollection<DbPlayerStamina>();
        colPlayerFormation = OpenCollection<DbPlayerFormation>();
        colPlayerUnlockItem = OpenCollection<DbPlayerUnlockItem>();
        colPlayerClearStage = OpenCollection<DbPlayerClearStage>();
        // Has to come before the index below, which needs the table to exist.
        colPlayerBattle = OpenCollection<DbPlayerBattle>();
        // Finished battles stay for good, and every start looks for the player's open ones among them.
        db.ExecuteNonQuery("CREATE INDEX IF NOT EXISTS playerBattleByResult ON playerBattle (owner, " +
                           NumberOf("battleResult") + ")");
    });
}

bool DocumentStore::SameText(const std::string& a, const std::string& b) const {
    return a == b || AreComparedAlike(a, b);
}

}  // namespace quarn

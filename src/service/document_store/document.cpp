/*
 * Converts a row of stored values to a JSON document and back, guided by a RecordKind instead of a
 * C++ record type. Value i of a row belongs to field i of the kind in both directions.
 * WriteDocument builds an ordered JSON object, while ReadDocument lets the nlohmann parser drive a
 * RowFiller, where a key event picks the slot and the next value event fills it.
 */
#include "service/document_store/document.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "service/document_store/loose_text.h"

namespace quarn {
namespace {

using Json = nlohmann::json;
using Type = RecordKind::Type;

// Applied on writing and on reading alike, so a stored -5 also comes back as 0.
std::int64_t Bounded(const RecordKind::Field& field, std::int64_t number) {
    return field.name == "arenaScore" ? std::max<std::int64_t>(number, 0) : number;
}

/// Fills a row as the parser goes, without building a JSON tree first.
class RowFiller {
public:
    explicit RowFiller(const RecordKind& kind) : kind(kind) {
        row.reserve(kind.fields.size());
        // Each slot starts with the empty value of its type, which is what a field left out or
        // null reads as.
        for (const auto& each : kind.fields)
            row.push_back(each.type == Type::Text ? StoredValue("") : StoredValue(0));
    }

    std::vector<StoredValue> row;

    // The parser's events; false refuses the document.
    bool start_object(std::size_t) { return !std::exchange(started, true); }
    bool end_object() { return true; }
    // Undoes DocumentFieldName: "ArenaScore" becomes "arenaScore". An unknown name puts field one
    // past the end and is refused, so the parser stops before a value event could use that index.
    bool key(std::string& name) {
        if (name == "_id")
            name = "id";
        else if (!name.empty())
            name[0] = static_cast<char>(name[0] - 'A' + 'a');
        field = std::ranges::find(kind.fields, name, &RecordKind::Field::name) - kind.fields.begin();
        return field < row.size();
    }
    bool string(std::string& text) { return Set(Type::Text, text); }
    bool boolean(bool flag) { return Set(Type::Flag, std::int64_t{flag}); }
    bool number_integer(std::int64_t number) { return Set(Type::Number, Bounded(kind.fields[field], number)); }
    bool number_unsigned(std::uint64_t number) { return number_integer(static_cast<std::int64_t>(number)); }
    // The slot keeps what it has. Before any object has begun, a bare null is refused.
    bool null() { return started; }
    // Refuses 1.5 and 1e3, and also whole numbers too large for 64 bits, which the parser reports
    // as floating-point.
    bool number_float(double, const std::string&) { return false; }
    bool binary(Json::binary_t&) { return false; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    // The slot is written before the type is checked; a refusal makes ReadDocument throw, so that
    // row never reaches a caller.
    bool Set(Type type, StoredValue value) {
        row[field] = std::move(value);
        return started && kind.fields[field].type == type;
    }

    const RecordKind& kind;
    std::size_t field = 0;
    bool started = false;
};

}  // namespace

// The name must not be empty and must start with a small ASCII letter.
std::string DocumentFieldName(std::string_view field) {
    if (field == "id")
        return "_id";
    std::string name(field);
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string WriteDocument(const RecordKind& kind, const std::vector<StoredValue>& row) {
    // The ordered variant keeps the fields in the kind's order, where the plain one would sort
    // them by name.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto& field = kind.fields[i];
        const std::string name = DocumentFieldName(field.name);
        if (field.type == Type::Number)
            document[name] = Bounded(field, std::get<std::int64_t>(row[i]));
        else if (field.type == Type::Flag)
            document[name] = std::get<std::int64_t>(row[i]) > 0;
        else if (std::string text = StoredText(std::get<std::string>(row[i])); !text.empty())
            document[name] = std::move(text);
    }
    // Throws nlohmann's own exception, not StoreError, when a text is not valid UTF-8.
    return document.dump();
}

std::vector<StoredValue> ReadDocument(const RecordKind& kind, std::string_view document) {
    RowFiller filler(kind);
    if (!Json::sax_parse(document, &filler))
        throw StoreError("a document of " + kind.name + " cannot be read", true);
    return std::move(filler.row);
}

}  // namespace quarn

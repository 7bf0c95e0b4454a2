// The JSON text of a document: one flat object. It is read and written without a tree, which would double the cost of
// opening a box. Fields are named here as in record_fields.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace quarn {

/// "_id" for "id", and "PlayerId" for "playerId".
std::string DocumentFieldName(std::string_view field);

using DocumentValue = std::variant<std::monostate, bool, std::int64_t, std::string>;

/// Hands over each field. False when the text is not a flat object of such values, or when `take` refuses one.
bool ReadDocumentFields(std::string_view json, const std::function<bool(std::string_view field, DocumentValue&)>& take);

class DocumentWriter {
public:
    /// Room for most documents, which then grow without being moved.
    DocumentWriter() { json.reserve(256); }

    /// An empty text is left out. The text must be sound UTF-8.
    void Write(std::string_view field, const std::string& text);
    void Write(std::string_view field, std::int64_t number);
    void Write(std::string_view field, bool flag);

    std::string Finish();

private:
    std::string& Begin(std::string_view field);

    std::string json = "{";
};

}  // namespace quarn

#include "service/document_store/document_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace quarn {
namespace {

using Json = nlohmann::json;
using Take = std::function<bool(std::string_view, DocumentValue&)>;

/// The parser's events, under the names that it calls. False refuses the document.
class FieldReader {
public:
    explicit FieldReader(const Take& take) : take(take) {}

    bool start_object(std::size_t) { return !std::exchange(isInside, true); }
    bool end_object() { return true; }
    bool key(std::string& name) {
        if (name == "_id") {
            field = "id";
            return true;
        }
        if (name.empty() || name[0] < 'A' || name[0] > 'Z')
            return false;
        field = name;
        field[0] += 'a' - 'A';
        return true;
    }

    bool null() { return HandOver({}); }
    bool boolean(bool flag) { return HandOver(flag); }
    bool number_integer(std::int64_t number) { return HandOver(number); }
    bool number_unsigned(std::uint64_t number) { return HandOver(static_cast<std::int64_t>(number)); }
    bool string(std::string& text) { return HandOver(text); }

    bool number_float(double, const std::string&) { return false; }
    bool binary(Json::binary_t&) { return false; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    bool HandOver(DocumentValue value) { return isInside && take(field, value); }

    const Take& take;
    std::string field;
    bool isInside = false;
};

bool NeedsEscaping(unsigned char byte) {
    return byte < ' ' || byte == '"' || byte == '\\';
}

}  // namespace

std::string DocumentFieldName(std::string_view field) {
    if (field == "id")
        return "_id";
    std::string name(field);
    name[0] += 'A' - 'a';
    return name;
}

bool ReadDocumentFields(std::string_view json, const Take& take) {
    FieldReader reader(take);
    return Json::sax_parse(json, &reader);
}

void DocumentWriter::Write(std::string_view field, const std::string& text) {
    if (text.empty())
        return;
    if (std::ranges::any_of(text, NeedsEscaping))
        Begin(field).append(Json(text).dump());
    else
        Begin(field).append("\"").append(text).append("\"");
}

void DocumentWriter::Write(std::string_view field, std::int64_t number) {
    Begin(field).append(std::to_string(number));
}

void DocumentWriter::Write(std::string_view field, bool flag) {
    Begin(field).append(flag ? "true" : "false");
}

std::string DocumentWriter::Finish() {
    return std::move(json.append("}"));
}

std::string& DocumentWriter::Begin(std::string_view field) {
    return json.append(json.size() > 1 ? ",\"" : "\"").append(DocumentFieldName(field)).append("\":");
}

}  // namespace quarn

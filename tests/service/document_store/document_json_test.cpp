// The reader of a document's text takes and refuses what a general JSON parser does, value for value.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/random.h"
#include "service/document_store/document_json.h"

namespace quarn {
namespace {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, DocumentValue>>;

/// The fields as a general parser hands them over, or nothing when it refuses the text.
class ParserEvents {
public:
    // Accepts the first brace only: exchange returns the former value, false then and true at a
    // nested object, and a false result makes the parser stop and report failure.
    bool start_object(std::size_t) { return !std::exchange(isInside, true); }
    bool end_object() { return true; }
    bool key(std::string& name) {
        field = name;
        return true;
    }
    bool null() { return Take({}); }
    bool boolean(bool flag) { return Take(flag); }
    bool number_integer(std::int64_t number) { return Take(number); }
    // The cast wraps numbers above the signed range: 18446744073709551615 becomes -1, and the
    // store's reader has to arrive at the same value.
    bool number_unsigned(std::uint64_t number) { return Take(static_cast<std::int64_t>(number)); }
    bool string(std::string& text) { return Take(text); }
    // Refuses fractions and exponents, and also whole numbers beyond 64 bits, which the parser
    // hands over as floating point, such as 18446744073709551616.
    bool number_float(double, const std::string&) { return false; }
    bool binary(Json::binary_t&) { return false; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    Fields fields;

private:
    bool Take(DocumentValue value) {
        // A value outside an object, such as a bare 5, ends the parse.
        if (!isInside)
            return false;
        // Repeated names stay as separate entries in their order, so {"A":1,"A":2} gives two
        // fields.
        fields.emplace_back(field, std::move(value));
        return true;
    }

    std::string field;
    // Not reset at the closing brace, so an instance serves one parse.
    bool isInside = false;
};

std::optional<Fields> AsAParserReadsIt(const std::string& json) {
    ParserEvents events;
    if (!Json::sax_parse(json, &events))
        return std::nullopt;
    // The reader names the fields as records do, and refuses the names that no record has.
    for (auto& [name, value] : events.fields) {
        if (name == "_id")
            name = "id";
        else if (name.empty() || name[0] < 'A' || name[0] > 'Z')
            return std::nullopt;
        else
            name[0] += 'a' - 'A';
    }
    return events.fields;
}

std::optional<Fields> AsTheStoreReadsIt(const std::string& json) {
    Fields fields;
    // Returning true accepts the field. Fields gathered before a failure are dropped, so a refused
    // text compares as nothing at all.
    if (!ReadDocumentFields(json, [&](std::string_view field, DocumentValue& value) {
            fields.emplace_back(field, value);
            return true;
        }))
        return std::nullopt;
    return fields;
}

void ExpectSameReading(const std::string& json) {
    const auto expected = AsAParserReadsIt(json);
    const auto read = AsTheStoreReadsIt(json);
    // A fatal check leaves only this helper, so the caller goes on with the next text. Past it
    // both sides hold a value or neither does, which allows both to be dereferenced below.
    ASSERT_EQ(read.has_value(), expected.has_value()) << testing::PrintToString(json);
    if (expected) {
        EXPECT_EQ(*read, *expected) << testing::PrintToString(json);
    }
}

TEST(DocumentText, IsReadAsAJsonParserReadsIt) {
    // Many cases sit on either side of a limit: the largest and smallest 64-bit numbers and their
    // neighbours, a whole byte order mark at the start and a broken or late one, paired and lone
    // surrogates, and UTF-8 sequences that are valid, overlong or cut off.
    const std::string cases[] = {
        R"({"_id":"a-1","PlayerId":"P","Amount":3,"Earned":true,"Flag":false,"DataId":null})",
        " \t\r\n{ \"Amount\" : -7 , \"Exp\":0 }\n ",
        "{}",
        "\xEF\xBB\xBF{\"Amount\":1}",
        "\xEF\xBB{}",
        " \xEF\xBB\xBF{}",
        R"({"A":9223372036854775807,"B":-9223372036854775808,"C":18446744073709551615})",
        R"({"A":9223372036854775808})",
        R"({"A":18446744073709551616})",
        R"({"A":-9223372036854775809})",
        R"({"A":-0})",
        R"({"A":01})",
        R"({"A":-})",
        R"({"A":1.5})",
        R"({"A":1e2})",
        R"({"A":1E-2})",
        R"({"A":0.})",
        R"({"A":+1})",
        R"({"A":"\"\\\/\b\f\n\r\t"})",
        R"({"A":"\u0041\u00e9\u4E2D\ud83d\ude00\u0000"})",
        R"({"\u0041mount":1,"\u005fid":"x"})",
        R"({"A":"\ud83d"})",
        R"({"A":"\ud83dx"})",
        R"({"A":"\ud83d\u0041"})",
        R"({"A":"\ude00"})",
        R"({"A":"\u12"})",
        R"({"A":"\u12G4"})",
        R"({"A":"\x"})",
        "{\"A\":\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF\"}",
        "{\"A\":\"\xC0\xAF\"}",
        "{\"A\":\"\xC1\xBF\"}",
        "{\"A\":\"\xE0\x9F\xBF\"}",
        "{\"A\":\"\xED\xA0\x80\"}",
        "{\"A\":\"\xF0\x8F\xBF\xBF\"}",
        "{\"A\":\"\xF4\x90\x80\x80\"}",
        "{\"A\":\"\xF5\x80\x80\x80\"}",
        "{\"A\":\"\xE4\xB8\"}",
        "{\"A\":\"\x80\"}",
        "{\"A\":\"\x7F\"}",
        "{\"A\":\"a\tb\"}",
        std::string("{\"A\":\"a\0b\"}", 10),
        R"({"A":1,"A":2})",
        R"({"A":1,})",
        R"({,})",
        R"({"A" 1})",
        R"({"A":1 "B":2})",
        R"({"A":tru})",
        R"({"A":truex})",
        R"({"A":nul})",
        R"({"A":[]})",
        R"({"A":{}})",
        R"({"A":"x")",
        R"({"A":"x)",
        R"({"A":)",
        "{\"A\":1}x",
        "{} {}",
        "[]",
        "5",
        "null",
        "\"A\"",
        "",
        " ",
        R"({"a":1})",
        R"({"":1})",
        R"({"_ID":1})",
        R"({"A":1/**/})",
    };
    for (const std::string& json : cases)
        ExpectSameReading(json);
}

TEST(DocumentText, DamagedAnyWayIsReadAsAJsonParserReadsIt) {
    const std::string documents[] = {
        R"({"_id":"6f1c-4a","PlayerId":"p","DataId":"hero_ä","Amount":12,"Exp":-3,"EquipPosition":"\u00e9\n"})",
        R"({"_id":"a","Earned":true,"Progress":18446744073709551615,"Name":"\ud83d\ude00\"x\\"})",
    };
    // Bytes that have a meaning in JSON or sit at the edges of UTF-8 ranges. The literal is split
    // after \xFF because the hex escape would otherwise take in the letters and digits that
    // follow.
    const std::string bytes =
        "\"\\u0-.eE+{}[],: \t\x01\x7F\x80\xBF\xC2\xE0\xED\xF0\xF4\xF5\xFF"
        "aD8d9ftn1";
    // The constant seed repeats the same damage on each run, so a failing text comes up again.
    Random random(7);
    for (const std::string& document : documents) {
        for (int round = 0; round < 3000; ++round) {
            std::string json = document;
            // Makes one to three changes, the upper bound of Range being exclusive, as the index
            // into bytes also requires. Three erasures cannot empty either document, so a position
            // is left to choose.
            for (int change = random.Range(1, 4); change > 0; --change) {
                const int at = random.Range(0, static_cast<int>(json.size()));
                const char byte = bytes[random.Range(0, static_cast<int>(bytes.size()))];
                switch (random.Range(0, 3)) {
                    case 0:
                        json[at] = byte;
                        break;
                    case 1:
                        json.insert(json.begin() + at, byte);
                        break;
                    default:
                        json.erase(at, 1);
                }
            }
            ExpectSameReading(json);
        }
    }
}

}  // namespace
}  // namespace quarn

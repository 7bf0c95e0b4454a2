/*
 * Damages data at several depths: raw bytes, JSON values, XML attributes and lines, and single
 * cells of a database. MutateJson and MutateXml keep the syntax mostly intact so that the harm
 * gets past the parser, but fall back on MutateBytes for text they cannot take apart, and
 * sometimes by chance. MutateFile applies one of these to a file, while MutateRow works through
 * SQL and hands documents to MutateJson. Each choice comes from the dice, so the same input and
 * seed give the same damage.
 */
#include "monkey/mutations.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "service/sql_store/sqlite_file.h"

namespace quarn {
namespace {

using Json = nlohmann::ordered_json;

// Mostly the edges of integer types. 1LL << 32 is there for code that narrows: its low 32 bits are
// all zero.
constexpr std::int64_t oddNumbers[] = {
    0, 1, -1, 2, 7, 99, -1000, 100'000, INT32_MAX, INT32_MAX - 1, INT32_MIN, 1LL << 32, INT64_MAX, INT64_MIN};

void CollectNodes(Json& json, std::vector<Json*>& nodes) {
    // The pointers hold only until the tree changes, so a caller may make one change per
    // collection.
    nodes.push_back(&json);
    if (json.is_structured())
        for (Json& child : json)
            CollectNodes(child, nodes);
}

struct Span {
    std::size_t start;
    std::size_t length;
};

/// What lies between each `open` and the next `close`.
std::vector<Span> SpansBetween(const std::string& text, std::string_view open, char close) {
    std::vector<Span> spans;
    // The search goes on just behind the last match, not behind the close, because a newline that
    // ends one line also opens the next. "a\nb\nc" gives b and c; the first line has no newline
    // before it and is left out.
    for (auto at = text.find(open); at != text.npos; at = text.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        // Without a close the span runs to the end of the text.
        spans.push_back({start, std::min(text.find(close, start), text.size()) - start});
    }
    return spans;
}

std::vector<std::string> TextsOf(SqliteFile& file, const std::string& query) {
    std::vector<std::string> texts;
    file.ForEachText(query, {}, [&](std::string_view text) { return texts.emplace_back(text), true; });
    return texts;
}

}  // namespace

std::vector<std::string> FilesUnder(const std::string& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (std::ranges::count(extensions, entry.path().extension()))
            files.push_back(entry.path());
    // The file system lists entries in no fixed order, and a seed must pick the same files each
    // time.
    std::ranges::sort(files);
    return files;
}

std::string OddText(Dice& dice) {
    // The text with a zero byte is given its length, 6, since a plain literal would end at the
    // zero.
    const std::string texts[] = {"",
                                 " ",
                                 "Ada",
                                 "secret",
                                 "-1",
                                 "99999999999999999999",
                                 "'; DROP TABLE player; --",
                                 "\"}{\\",
                                 "{0} {} %s %n $name",
                                 "../../x",
                                 "TEXT_OK",
                                 "용사 e\u0301\u0301 \U0001F600 \u202Eabc",
                                 "\xff\xc0\x80\xed\xa0\x80\xf0\x9f",
                                 {"a\0b\tc\x7f", 6},
                                 std::string(5000, 'W')};
    return dice.Pick(texts);
}

void MutateBytes(std::string& bytes, Dice& dice) {
    // For empty input Below gives 0, which each case can take; the bit flips check for it
    // themselves, because Pick needs something to pick from.
    const std::size_t at = dice.Below(bytes.size()), length = dice.Range(1, 40);
    switch (dice.Range(0, 8)) {
        case 0:
            return bytes.resize(at);
        case 1:
            bytes.erase(at, length);
            return;
        case 2:
            bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length));
            return;
        default:
            // Each turn flips one bit: bit 5 turns 'A' (0x41) into 'a' (0x61).
            for (int left = dice.Range(1, 12); left > 0 && !bytes.empty(); --left)
                dice.Pick(bytes) ^= static_cast<char>(1 << dice.Range(0, 8));
    }
}

void MutateJson(std::string& text, Dice& dice) {
    // With exceptions off, text that is no JSON comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || dice.OneIn(12))
        return MutateBytes(text, dice);

    std::vector<Json*> nodes;
    CollectNodes(json, nodes);
    Json& node = *dice.Pick(nodes);
    // Copies, taken before the change: `other` may be the very node that is overwritten, or lie
    // inside it.
    const Json other = *dice.Pick(nodes), strangers[] = {nullptr, true, 1.5, 1e300, "x", 3, Json::array(), other};
    // One time in five the value may change its type. Otherwise a number stays a number, a string
    // a string, and a container gains a repeated entry or loses one. The last branch turns false
    // into true, and true, null or an empty container into false. The factor 1e19 lifts even 1
    // past the signed 64-bit range of about 9.2e18.
    if (dice.OneIn(5))
        node = dice.Pick(strangers);
    else if (node.is_number_float())
        node = static_cast<double>(dice.Pick(oddNumbers)) * (dice.OneIn(4) ? 1e19 : 1);
    else if (node.is_number())
        node = dice.Pick(oddNumbers);
    else if (node.is_string())
        node = other.is_string() ? other : Json(OddText(dice));
    else if (node.is_array() && !node.empty() && dice.OneIn(2))
        node.push_back(Json(dice.Pick(node)));
    else if (node.is_structured() && !node.empty())
        node.erase(std::next(node.begin(), dice.Below(node.size())));
    else
        node = node == false;
    // OddText can put in bytes that are not valid UTF-8. dump would throw on them by default, so
    // it replaces them.
    text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void MutateXml(std::string& xml, Dice& dice) {
    // Spans are offsets into the text as it is now, so they are stale after the first replacement.
    // Each call therefore makes just one.
    const auto values = SpansBetween(xml, "=\"", '"'), lines = SpansBetween(xml, "\n", '\n');
    if (values.empty() || lines.empty() || dice.OneIn(12))
        return MutateBytes(xml, dice);

    const auto textOf = [&](Span span) { return xml.substr(span.start, span.length); };
    if (dice.OneIn(4)) {
        const Span line = dice.Pick(lines);
        xml.replace(line.start, line.length, dice.OneIn(2) ? "" : textOf(line) + textOf(dice.Pick(lines)));
        return;
    }
    // By the attribute's name, or the positions and colours would take nearly all the damage.
    std::map<std::string, std::vector<Span>> byName;
    for (const Span span : values) {
        // Goes back from the value to the blank before the attribute. In `<a x="5"` the value
        // starts at 6 and the name at 3, so the key is `x="`.
        const std::size_t name = xml.find_last_of(" \n", span.start - 1) + 1;
        byName[xml.substr(name, span.start - name)].push_back(span);
    }
    // A name is drawn first and then one of its values: among 300 x and a single icon, the icon is
    // hit about half the time.
    const Span value = dice.Pick(dice.Pick(byName).second);
    constexpr const char* numbers[] = {"0", "-1", "-5000", "0.00001", "1e-38", "5000", "2147483647", "3e38"};
    // A list of numbers such as "10 -4.5" counts as numeric as well, and so does a value without
    // any text.
    const bool isNumeric = textOf(value).find_first_not_of("0123456789-. ") == xml.npos;
    xml.replace(value.start, value.length,
                isNumeric       ? dice.Pick(numbers)
                : dice.OneIn(2) ? ""
                : dice.OneIn(4) ? OddText(dice)
                                : textOf(dice.Pick(values)));
}

void MutateFile(const std::string& path, void (*mutate)(std::string&, Dice&), Dice& dice) {
    std::string bytes = ReadFile(path).value();
    // Each turn works on the result of the one before, and `mutate` looks for its targets afresh.
    for (int left = dice.Range(1, 3); left > 0; --left)
        mutate(bytes, dice);
    ReplaceFile(path, bytes);
}

void MutateRow(const std::string& path, Dice& dice) {
    SqliteFile file(path);
    file.SetUp([] {});
    const auto tables = TextsOf(file, "SELECT name FROM sqlite_schema WHERE type='table'");
    const std::string table = dice.Pick(tables);
    const auto rows = TextsOf(file, "SELECT rowid FROM " + table);
    if (rows.empty())
        return;
    // The first rows are the party and the pools that every screen shows.
    const std::string where =
        " WHERE rowid=" + rows[dice.Below(dice.OneIn(2) ? std::min(rows.size(), 5UL) : rows.size())];
    if (dice.OneIn(6))
        return file.ExecuteNonQuery("DELETE FROM " + table + where);

    const auto columns = TextsOf(file, fmt::format("SELECT name FROM pragma_table_info('{}')", table));
    // A table that ends in a document column mostly gets that one damaged, since the others would
    // be hit just as often in an even draw.
    const std::string column = columns.back() == "document" && !dice.OneIn(10) ? "document" : dice.Pick(columns);
    const std::string select = fmt::format("SELECT {} FROM {}", column, table);
    // An odd number is the default. A text cell gets another row's value or an odd text instead,
    // but one time in ten the != swaps the two cases, so that text gets a number and a number gets
    // text.
    StoredValue value = dice.Pick(oddNumbers);
    if (column == "document") {
        value = TextsOf(file, select + where).front();
        MutateJson(std::get<std::string>(value), dice);
    } else if (std::holds_alternative<std::string>(file.ExecuteScalar(select + where)) != dice.OneIn(10)) {
        const auto others = TextsOf(file, select);
        value = dice.OneIn(2) ? dice.Pick(others) : OddText(dice);
    }
    // OR IGNORE drops a change that would break a constraint, such as a key that another row has.
    // The value is bound and not pasted in, so quotes in an odd text reach the cell and not the
    // statement.
    file.ExecuteNonQuery(fmt::format("UPDATE OR IGNORE {} SET {}=?{}", table, column, where), {value});
}

}  // namespace quarn

/*
 * Reads and writes one flat JSON object whose values are texts, whole numbers, flags or, when
 * read, nulls. FlatReader consumes its input from the front of rest, so each step that succeeds
 * leaves rest just behind what it took, and the first false ends the whole reading. DocumentWriter
 * works the other way, appending fields to one string until Finish closes it. Between them they
 * translate names: "_id" stands for "id", and other names have their first letter capitalised in
 * the document.
 */
#include "service/document_store/document_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace quarn {
namespace {

using Json = nlohmann::json;
using Take = std::function<bool(std::string_view, DocumentValue&)>;

/// A reader of one flat object that takes what a JSON parser takes: strict UTF-8, escapes with their surrogate pairs,
/// a leading byte order mark, and numbers whole and no larger than 64 bits. A general parser kept the text of every
/// token for its messages, and a box of ten draws spent a third of its time there.
class FlatReader {
public:
    FlatReader(std::string_view json, const Take& take) : rest(json), take(take) {}

    bool Read() {
        if (rest.starts_with("\xEF\xBB\xBF"))
            rest.remove_prefix(3);
        if (!Eat('{'))
            return false;
        // An empty object is settled here, because the loop demands a field on each round. That
        // also refuses a comma before the closing brace.
        if (!Eat('}')) {
            do {
                if (!ReadField())
                    return false;
            } while (Eat(','));
            if (!Eat('}'))
                return false;
        }
        SkipSpace();
        // Anything but white space behind the object makes the document unreadable.
        return rest.empty();
    }

private:
    bool ReadField() {
        if (!Eat('"') || !ReadText(name) || !Eat(':'))
            return false;
        if (name == "_id") {
            field = "id";
        } else if (name.empty() || name[0] < 'A' || name[0] > 'Z') {
            return false;
        } else {
            field = name;
            field[0] += 'a' - 'A';
        }
        DocumentValue value;
        // The field name is passed as a view of a buffer that the next field overwrites, so it
        // holds only during the call.
        return ReadValue(value) && take(field, value);
    }

    bool ReadValue(DocumentValue& value) {
        SkipSpace();
        if (rest.empty())
            return false;
        switch (rest.front()) {
            case '"':
                rest.remove_prefix(1);
                return ReadText(value.emplace<std::string>());
            case 't':
                // The value is set only once the whole word has matched, so "tru" is refused.
                return Word("true") && (value = true, true);
            case 'f':
                return Word("false") && (value = false, true);
            case 'n':
                return Word("null");
            default:
                // An array or a nested object ends up here too and is refused, since it does not
                // start with a digit or a minus.
                return ReadNumber(value);
        }
    }

    bool ReadNumber(DocumentValue& value) {
        const bool isNegative = rest.starts_with('-');
        std::size_t end = isNegative ? 1 : 0;
        const std::size_t first = end;
        // Finds the end of the digits first, so that what follows them can be judged before
        // anything is converted.
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9')
            ++end;
        if (end == first)
            return false;
        // After a 0 another digit is a second value, which the caller refuses.
        if (rest[first] == '0')
            end = first + 1;
        // A fraction, an exponent or a number past 64 bits would be a floating-point number, which no field takes.
        if (end < rest.size() && (rest[end] == '.' || rest[end] == 'e' || rest[end] == 'E'))
            return false;
        std::uint64_t magnitude = 0;
        // Fails above 2^64-1. A negative number may have a magnitude of up to 2^63, which is the
        // lowest 64-bit value.
        const auto [last, error] = std::from_chars(rest.data() + first, rest.data() + end, magnitude);
        if (error != std::errc{} || (isNegative && magnitude > std::uint64_t{1} << 63))
            return false;
        // Negated while unsigned, where wrapping is defined: for -5, 0 - 5 gives 2^64-5, which the
        // cast turns into -5. Negating a signed 2^63 would overflow.
        value = static_cast<std::int64_t>(isNegative ? 0 - magnitude : magnitude);
        rest.remove_prefix(end);
        return true;
    }

    /// What follows an opening quote, up to and without the closing one.
    bool ReadText(std::string& text) {
        text.clear();
        while (!rest.empty()) {
            std::size_t plain = 0;
            // Takes a run of plain bytes in one append; only the byte that ends the run needs a
            // closer look.
            while (plain < rest.size() && isPlain[static_cast<unsigned char>(rest[plain])])
                ++plain;
            text.append(rest.data(), plain);
            rest.remove_prefix(plain);
            if (rest.empty())
                return false;
            const auto byte = static_cast<unsigned char>(rest.front());
            if (byte == '"') {
                rest.remove_prefix(1);
                return true;
            }
            // JSON allows control characters in a text only as escapes.
            if (byte < ' ')
                return false;
            // What remains is a backslash or a byte from 0x80 up, so ReadLetter never sees an
            // ASCII byte.
            if (!(byte == '\\' ? ReadEscape(text) : ReadLetter(text)))
                return false;
        }
        return false;
    }

    /// One letter of two to four bytes, none of them overlong, a surrogate or past U+10FFFF.
    bool ReadLetter(std::string& text) {
        // A place past the end yields 0, which lies outside every range checked below, so a letter
        // cut short is refused without a length check.
        const auto byte = [&](std::size_t at) { return at < rest.size() ? static_cast<unsigned char>(rest[at]) : 0; };
        const unsigned char lead = byte(0);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
        // 0xC0 and 0xC1 are missing because they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would be overlong, and after 0xED one above 0x9F
            // would make a surrogate. The four-byte case narrows its range for the same kind of
            // reason.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (byte(1) < low || byte(1) > high)
            return false;
        for (std::size_t at = 2; at < length; ++at)
            if (byte(at) < 0x80 || byte(at) > 0xBF)
                return false;
        text.append(rest.substr(0, length));
        rest.remove_prefix(length);
        return true;
    }

    bool ReadEscape(std::string& text) {
        if (rest.size() < 2)
            return false;
        const char kind = rest[1];
        rest.remove_prefix(2);
        // The two strings are matched by position: "n" is at 5 in the first, and a line feed is at
        // 5 in the second.
        static constexpr std::string_view escaped = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        if (const auto at = escaped.find(kind); at != std::string_view::npos) {
            text += meant[at];
            return true;
        }
        if (kind != 'u')
            return false;
        char32_t letter = 0;
        // The second half of a surrogate pair cannot stand first.
        if (!ReadHex(letter) || (letter >= 0xDC00 && letter <= 0xDFFF))
            return false;
        if (letter >= 0xD800 && letter <= 0xDBFF) {
            char32_t second = 0;
            // The order matters: the two characters are dropped only after they were found to be
            // there, and the digits are read after that.
            if (!rest.starts_with("\\u") || (rest.remove_prefix(2), !ReadHex(second)) || second < 0xDC00 ||
                second > 0xDFFF)
                return false;
            // Each half carries 10 bits. For D83D and DE00 this is 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            letter = 0x10000 + ((letter - 0xD800) << 10) + (second - 0xDC00);
        }
        Append(text, letter);
        return true;
    }

    // Adds its digits to what the letter already holds, so the caller must pass 0. "00e9" gives 14
    // * 16 + 9 = 0xE9.
    bool ReadHex(char32_t& letter) {
        if (rest.size() < 4)
            return false;
        for (const char digit : rest.substr(0, 4)) {
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0)
                return false;
            letter = letter * 16 + value;
        }
        rest.remove_prefix(4);
        return true;
    }

    // Encodes as UTF-8: 0xE9 becomes 0xC3 0xA9. ReadEscape has already refused lone surrogates,
    // and a joined pair reaches 0x10FFFF at most.
    static void Append(std::string& text, char32_t letter) {
        if (letter < 0x80) {
            text += static_cast<char>(letter);
        } else if (letter < 0x800) {
            text += static_cast<char>(0xC0 | letter >> 6);
            text += static_cast<char>(0x80 | (letter & 0x3F));
        } else if (letter < 0x10000) {
            text += static_cast<char>(0xE0 | letter >> 12);
            text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (letter & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | letter >> 18);
            text += static_cast<char>(0x80 | (letter >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (letter >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (letter & 0x3F));
        }
    }

    bool Word(std::string_view word) {
        if (!rest.starts_with(word))
            return false;
        rest.remove_prefix(word.size());
        return true;
    }

    /// Skips the white space before it.
    bool Eat(char mark) {
        // Used only between tokens. ReadText looks for the closing quote itself, so white space
        // inside a text is kept.
        SkipSpace();
        if (!rest.starts_with(mark))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    void SkipSpace() {
        while (!rest.empty() &&
               (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' || rest.front() == '\r'))
            rest.remove_prefix(1);
    }

    /// The bytes that stand for themselves in a text: all but the quote, the backslash, controls and UTF-8.
    static constexpr auto isPlain = [] {
        // Built at compile time and indexed by the unsigned byte; the entries from 0x80 up stay
        // false, which sends those bytes to ReadLetter.
        std::array<bool, 256> plain{};
        for (int byte = ' '; byte < 0x80; ++byte)
            plain[byte] = byte != '"' && byte != '\\';
        return plain;
    }();

    // A view and a reference, so the JSON text and the callback must outlive the reader.
    std::string_view rest;
    const Take& take;
    std::string name, field;
};

bool NeedsEscaping(unsigned char byte) {
    return byte < ' ' || byte == '"' || byte == '\\';
}

/// Writes the document's name of a field at the end of `text`.
void AppendFieldName(std::string& text, std::string_view field) {
    if (field == "id")
        text.append("_id");
    else if (!field.empty())
        text.append(1, static_cast<char>(field[0] + ('A' - 'a'))).append(field.substr(1));
}

}  // namespace

std::string DocumentFieldName(std::string_view field) {
    std::string name;
    AppendFieldName(name, field);
    return name;
}

// Fields are handed over as they are read, so some may have been taken before a later error gives
// false. The caller must then drop them.
bool ReadDocumentFields(std::string_view json, const Take& take) {
    return FlatReader(json, take).Read();
}

// An empty text is left out altogether.
void DocumentWriter::Write(std::string_view field, const std::string& text) {
    if (text.empty())
        return;
    // The library's dump adds the quotes along with the escapes; a text that needs no escapes
    // skips the cost of building a JSON value.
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

// Moves the buffer out, so this must be the last call on a writer.
std::string DocumentWriter::Finish() {
    return std::move(json.append("}"));
}

std::string& DocumentWriter::Begin(std::string_view field) {
    // A length above 1 means that a field already follows the opening brace, so a comma is due.
    json.append(json.size() > 1 ? ",\"" : "\"");
    AppendFieldName(json, field);
    // Returns the buffer so that the caller can append the value right behind the colon.
    return json.append("\":");
}

}  // namespace quarn

/*
 * Brings texts to a trimmed form for storing and to a looser one for comparing. Visible ASCII
 * takes a short path byte by byte, and other texts are decoded into letters with utf8proc. Both
 * paths must give the same form, or a key written through one would be missed through the other.
 */
#include "service/document_store/loose_text.h"

#include <utf8proc.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace quarn {
namespace {

/// Nearly every text is an id, which needs no decoding.
bool IsVisibleAscii(std::string_view text) {
    // A space anywhere sends the text down the long path. An empty text passes and stays empty.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte < 0x7F; });
}

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + ('a' - 'A')) : letter;
}

// Tab to carriage return and U+0085 are control characters in Unicode, so the separator categories
// alone would miss them.
bool IsWhiteSpace(char32_t letter) {
    const auto category = utf8proc_category(letter);
    return (letter >= '\t' && letter <= '\r') || letter == 0x85 || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::u32string TrimmedLetters(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &letter);
        // A bad byte is replaced and skipped alone, so the loop always advances.
        if (length < 1)
            letter = 0xFFFD;
        // White space is dropped only until the first letter, and inner spaces stay.
        if (!letters.empty() || !IsWhiteSpace(letter))
            letters += letter;
        text.remove_prefix(length < 1 ? 1 : length);
    }
    while (!letters.empty() && IsWhiteSpace(letters.back()))
        letters.pop_back();
    return letters;
}

void Append(std::string& text, char32_t letter) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(letter, bytes));
}

}  // namespace

bool IsStoredAsItIs(std::string_view text) {
    return IsVisibleAscii(text);
}

void TrimForStoring(std::string& text) {
    if (IsStoredAsItIs(text))
        return;
    for (char32_t letter : TrimmedLetters(std::exchange(text, {})))
        Append(text, letter);
}

// `compared` must already be in its compared form: "AB" matches "ab", but "ab" does not match
// "AB".
bool IsComparedAs(std::string_view text, std::string_view compared) {
    if (!IsVisibleAscii(text))
        return ComparedText(text) == compared;
    return std::ranges::equal(text, compared, [](char letter, char wanted) { return Lower(letter) == wanted; });
}

bool AreComparedAlike(std::string_view a, std::string_view b) {
    if (!IsVisibleAscii(a) || !IsVisibleAscii(b))
        return ComparedText(a) == ComparedText(b);
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string ComparedText(std::string_view text) {
    std::string compared;
    if (IsVisibleAscii(text)) {
        compared = text;
        for (char& letter : compared)
            letter = Lower(letter);
        return compared;
    }
    for (char32_t letter : TrimmedLetters(text)) {
        utf8proc_int32_t parts[8];  // No letter decomposes into more than four.
        const auto count =
            utf8proc_decompose_char(utf8proc_tolower(letter), parts, std::size(parts), UTF8PROC_DECOMPOSE, nullptr);
        // "É" is lowered to "é" and split into "e" and a combining accent, which is dropped as a
        // nonspacing mark.
        for (utf8proc_int32_t part : std::span(parts, count))
            if (utf8proc_category(part) != UTF8PROC_CATEGORY_MN)
                Append(compared, part);
    }
    return compared;
}

}  // namespace quarn

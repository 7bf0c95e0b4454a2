/*
 * Converts between UTF-8 bytes and whole code points, leaving the byte arithmetic and validation
 * to utf8proc.
 */
#include "engine/ui/utf8.h"

#include <utf8proc.h>

namespace quarn {

std::u32string DecodeUtf8(std::string_view text, char32_t replacement) {
    std::u32string characters;
    // Each character takes at least one byte, so the byte count is enough room for the result.
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
        if (length > 0)
            characters += static_cast<char32_t>(character);
        else if (replacement)
            characters += replacement;
        // utf8proc answers a negative length for a bad sequence. Stepping over one byte lets
        // decoding resume at the next valid character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        const auto length = utf8proc_encode_char(character, bytes);
        text.append(reinterpret_cast<const char*>(bytes), length);
    }
    return text;
}

}  // namespace quarn

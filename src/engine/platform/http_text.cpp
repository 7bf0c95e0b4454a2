// How texts are encoded in requests and answers.
#include <iconv.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/http.h"

namespace quarn {
namespace {

// `Text/HTML; Charset="UTF-8"` gives `utf-8`. The name also ends at a slash, because iconv can
// read what follows one as options.
std::string CharacterSetOf(std::string contentType) {
    std::ranges::transform(contentType, contentType.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::string_view key = "charset=";
    const auto at = contentType.find(key);
    if (at == contentType.npos)
        return {};
    std::string name = contentType.substr(at + key.size());
    std::erase(name, '"');
    return name.substr(0, name.find_first_of("; /"));
}

}  // namespace

std::string HttpResponse::Text() const {
    const std::string characterSet = CharacterSetOf(contentType);
    if (characterSet.empty() || characterSet == "utf-8")
        return body;
    const iconv_t opened = iconv_open("UTF-8", characterSet.c_str());
    if (opened == reinterpret_cast<iconv_t>(-1))
        return body;
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    // No character takes more than four bytes in UTF-8, hence the room. Should iconv fail all the
    // same, the body is returned unconverted.
    std::string source = body, text(body.size() * 4, '\0');
    char *from = source.data(), *to = text.data();
    std::size_t bytesLeft = source.size(), room = text.size();
    if (iconv(converter.get(), &from, &bytesLeft, &to, &room) == static_cast<std::size_t>(-1))
        return body;
    // `room` is what was left over: "café" in ISO-8859-1 is 4 bytes, gets 16, leaves 11 and is cut
    // to 5.
    text.resize(text.size() - room);
    return text;
}

std::string FormEncode(std::string_view text) {
    constexpr std::string_view plainMarks = "-_.~*()", digits = "0123456789abcdef";
    std::string encoded;
    for (const unsigned char byte : text) {
        // Below 0x80 only, because `isalnum` depends on the locale. Other bytes are encoded one by
        // one, so "é" in UTF-8, the bytes C3 A9, becomes `%c3%a9`.
        if ((byte < 0x80 && std::isalnum(byte)) || plainMarks.find(byte) != plainMarks.npos)
            encoded += byte;
        else
            encoded += {'%', digits[byte >> 4], digits[byte & 0xF]};
    }
    return encoded;
}

}  // namespace quarn

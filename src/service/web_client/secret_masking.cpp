/*
 * Masks secrets in text bound for the log. SecretsIn collects a request's own secrets, Spellings
 * adds the forms in which each may come back, and MaskSecrets walks the body from left to right.
 * At each place it tries a secret key with its value first, then a known secret, and otherwise
 * copies one byte. The body is not parsed for this, so it may be cut off or broken.
 */
#include "service/web_client/secret_masking.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/platform/http.h"

namespace quarn {
namespace {

constexpr std::string_view secretKeys[] = {"password", "loginToken", "deviceId"};
constexpr std::string_view mask = "***";
constexpr std::size_t longestLine = 4000;

bool StartsWithAnyCase(std::string_view text, std::string_view start) {
    return std::ranges::equal(text.substr(0, start.size()), start,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// The length of `"key" : ` at the start of the text, if the key is secret; otherwise 0.
std::size_t SecretKeyLength(std::string_view text) {
    constexpr const char* space = " \t\r\n";
    for (std::string_view key : secretKeys) {
        if (!StartsWithAnyCase(text, '"' + std::string(key) + '"'))
            continue;
        const auto colon = text.find_first_not_of(space, key.size() + 2);
        // With nothing after the colon the search gives npos, which min turns into the text's
        // length. For "deviceId" : 5 the colon is at 11 and the result is 13.
        if (colon != text.npos && text[colon] == ':')
            return std::min(text.find_first_not_of(space, colon + 1), text.size());
    }
    return 0;
}

/// Of the value at the start of the text. A string that was cut off runs to the end.
std::size_t ValueLength(std::string_view text) {
    if (!text.starts_with('"'))
        return std::min(text.find_first_of(",}"), text.size());
    std::size_t at = 1;
    // A backslash takes the next character with it, so an escaped quote does not end the string:
    // "a\"b" gives 6.
    while (at < text.size() && text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

/// Each secret as it is, as JSON escapes it, and as it went over the wire.
std::vector<std::string> Spellings(const std::vector<std::string>& secrets) {
    std::vector<std::string> spellings;
    for (const std::string& secret : secrets) {
        // An empty spelling would match everywhere and remove nothing, filling the line with
        // masks.
        if (secret.empty())
            continue;
        const std::string quoted =
            nlohmann::json(secret).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        const std::string escaped = quoted.substr(1, quoted.size() - 2);
        spellings.insert(spellings.end(), {FormEncode(escaped), escaped, secret});
    }
    return spellings;
}

}  // namespace

std::vector<std::string> SecretsIn(std::string_view json) {
    // Text that does not parse gives a discarded value, in which no key is found, so the result is
    // empty.
    const auto body = nlohmann::json::parse(json, nullptr, false);
    std::vector<std::string> secrets;
    for (std::string_view key : secretKeys)
        if (const auto found = body.find(key); found != body.end() && found->is_string())
            secrets.push_back(*found);
    return secrets;
}

std::string MaskSecrets(std::string_view body, const std::vector<std::string>& secrets) {
    const auto spellings = Spellings(secrets);
    std::string line;
    // Tested before a step, so the last mask may run a little past the limit.
    while (!body.empty() && line.size() < longestLine) {
        const auto quoted =
            std::ranges::find_if(spellings, [&](const std::string& each) { return body.starts_with(each); });
        if (const std::size_t keyLength = SecretKeyLength(body)) {
            line.append(body.substr(0, keyLength)).append("\"").append(mask).append("\"");
            body.remove_prefix(keyLength + ValueLength(body.substr(keyLength)));
        } else if (quoted != spellings.end()) {
            line += mask;
            body.remove_prefix(quoted->size());
        } else {
            line += body.front();
            body.remove_prefix(1);
        }
    }
    // Line breaks would split the log line. The byte is unsigned so that UTF-8 bytes from 0x80 up
    // are not taken for control characters.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < 0x20; }, ' ');
    return body.empty() ? line : line + "...";
}

}  // namespace quarn

#include "engine/platform/platform.h"

#include <sodium.h>

#include <chrono>

#include "engine/content/values.h"

namespace quarn {
namespace {

Platform* current = nullptr;

void FillWithRandomBytes(void* bytes, std::size_t count) {
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw std::runtime_error("The system's random source cannot be used.");
    randombytes_buf(bytes, count);
}

std::uint64_t FreshSeed() {
    std::uint64_t seed = 0;
    FillWithRandomBytes(&seed, sizeof seed);
    return seed;
}

}  // namespace

Platform::Platform(const PlatformSettings& settings)
    : kind(settings.kind),
      dataFolder(settings.dataFolder),
      lock(dataFolder),
      seeds(settings.seed ? *settings.seed : FreshSeed()),
      calendar(settings.now),
      preferences(dataFolder + "/preferences.json"),
      random(seeds.Next()),
      graphicsDevice(settings.graphicsDevice) {
    current = this;
}

Platform::~Platform() {
    if (current == this)
        current = nullptr;
}

Platform& Platform::Current() {
    if (!current)
        throw std::logic_error("there is no platform");
    return *current;
}

namespace {

/// Written by hand: a box of ten draws makes ten of them in its transaction.
std::string GuidText(const unsigned char (&bytes)[16]) {
    constexpr char digits[] = "0123456789abcdef";
    std::string guid;
    guid.reserve(36);
    for (int index = 0; index < 16; ++index) {
        if (index == 4 || index == 6 || index == 8 || index == 10)
            guid += '-';
        guid += digits[bytes[index] >> 4];
        guid += digits[bytes[index] & 0x0F];
    }
    return guid;
}

}  // namespace

std::string Platform::NewGuid() {
    unsigned char bytes[16];
    FillWithRandomBytes(bytes, sizeof bytes);
    // The marks of a random (version 4) GUID.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return GuidText(bytes);
}

std::string Platform::NewRecordGuid() {
    unsigned char bytes[16];
    FillWithRandomBytes(bytes, sizeof bytes);
    // The milliseconds since 1970 first (a version 7 GUID), so that records made together sit side by side in an index.
    const auto milliseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    for (int index = 0; index < 6; ++index)
        bytes[index] = static_cast<unsigned char>(milliseconds >> (8 * (5 - index)));
    bytes[6] = (bytes[6] & 0x0F) | 0x70;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return GuidText(bytes);
}

const std::string& Platform::DeviceId() {
    if (deviceId.empty()) {
        const std::string path = dataFolder + "/device-id";
        const std::string stored = ReadFile(path).value_or("");
        const auto words = Split(stored);
        const std::string id = words.empty() ? NewGuid() : std::string(words.front());
        // An id that was not stored would lose its guest account at the next start, so a failure here is passed on.
        if (words.empty())
            ReplaceFile(path, id + "\n");
        deviceId = id;
    }
    return deviceId;
}

}  // namespace quarn

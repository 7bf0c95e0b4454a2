/*
 * Keeps typed settings in a map and mirrors them in one JSON file. The constructor loads the file
 * or moves it aside, reads go through `Get`, and writes through `Set`, which marks a change only
 * when the stored value differs. `Save` writes the whole map if that mark is set, and
 * `SaveTogether` holds it back with `isGathering` until a group of changes is complete.
 */
#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/fault.h"

namespace quarn {

Preferences::Preferences(std::string filePath) : path(std::move(filePath)) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(path, error))
        return;
    if (const auto text = ReadFile(path); text && Parse(*text))
        return;

    // `Parse` fills the map as it reads, so a file refused halfway has left entries behind.
    values.clear();
    std::string aside = path + ".damaged";
    // Seeks a free name, `.damaged`, then `.damaged2`, `.damaged3`, so that an earlier copy is not
    // overwritten.
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged{}", path, copy);
    fs::rename(path, aside, error);
    Log::Warning(error ? fmt::format("The preferences are damaged and cannot be moved aside: {}", error.message())
                       : fmt::format("The preferences are damaged; they were moved to {}", aside));
}

bool Preferences::Parse(const std::string& text) {
    // With `false`, broken JSON gives a discarded value and no exception; that is no object
    // either.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object())
        return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
            values[key] = value.get<float>();
        else if (value.is_number_integer() && value == value.get<int>())
            values[key] = value.get<int>();
        else
            return false;
    }
    return true;
}

bool Preferences::Has(std::string_view key) const {
    return values.contains(key);
}

template <class V>
V Preferences::Get(std::string_view key, V fallback) const {
    const auto found = values.find(key);
    const V* value = found == values.end() ? nullptr : std::get_if<V>(&found->second);
    return value ? *value : fallback;
}

int Preferences::ReadInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::ReadFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::ReadText(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // JSON has no such numbers, and one of them would cost the whole file.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
        return;
    // The kind is compared too, so writing the float 1 over the integer 1 is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::Remove(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
        changed = true;
    }
}

bool Preferences::SaveTogether(const std::function<void()>& change) {
    // The old state is put back afterwards, so in nested calls only the outermost one writes.
    const bool wasGathering = std::exchange(isGathering, true);
    Guarded("a change of the preferences", change);
    isGathering = wasGathering;
    return Save();
}

bool Preferences::Save() {
    if (!changed || isGathering)
        return true;
    auto document = nlohmann::json::object();
    // A whole float is written with its point, as `2.0`, and so is read back as a float, not an
    // integer.
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    try {
        // Bytes that are not UTF-8 are replaced, because `dump` would otherwise throw an exception
        // that the handler below does not catch.
        ReplaceFile(path, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const std::system_error& failure) {
        Log::Error(fmt::format("The preferences were not saved: {}", failure.what()));
        return false;
    }
    // Reached only after a successful write, so a failed one is tried again by the next `Save`.
    changed = false;
    return true;
}

}  // namespace quarn

// The key-value settings store: one private file, replaced whole so that a kill or a full disk cannot tear it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quarn {

class Preferences {
public:
    /// A damaged file is moved aside with a log line, and the store starts empty.
    explicit Preferences(std::string path);

    bool Has(std::string_view key) const;
    /// A key that is missing, or holds another kind of value, reads as `fallback`.
    int ReadInt(std::string_view key, int fallback = 0) const;
    float ReadFloat(std::string_view key, float fallback = 0) const;
    std::string ReadText(std::string_view key, std::string fallback = {}) const;

    void WriteInt(std::string_view key, int value) { Set(key, value); }
    void WriteFloat(std::string_view key, float value) { Set(key, value); }
    void WriteText(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Remove(std::string_view key);

    /// Costs nothing when nothing has changed. A failure is logged, leaves the old file whole and answers false.
    bool Save();
    /// Saves what `change` sets in one write, however often it calls `Save` itself: a kill keeps all of it or none.
    bool SaveTogether(const std::function<void()>& change);

private:
    using Value = std::variant<int, float, std::string>;

    template <class V>
    V Get(std::string_view key, V fallback) const;
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool isGathering = false;
};

}  // namespace quarn

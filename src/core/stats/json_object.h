// Writes the JSON of the definition export: keys in the order given, no blanks, flags and choices as numbers.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quarn {

class JsonObject {
public:
    JsonObject() = default;
    /// Goes on with an object that a base class has written.
    explicit JsonObject(std::string_view start) : members(start.substr(1, start.size() - 2)) {}

    template <class V>
    JsonObject& Add(std::string_view key, const V& value) {
        Append(members, Quoted(key) + ":" + TextOf(value));
        return *this;
    }

    std::string Text() const { return "{" + members + "}"; }

private:
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (std::is_convertible_v<V, std::string_view>)
            return Quoted(value);
        else if constexpr (std::is_floating_point_v<V>)
            return Number(value);
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            return std::to_string(static_cast<int>(value));
        else if constexpr (std::is_pointer_v<V>)
            return value ? value->ToJson() : "null";
        else
            return value.ToJson();
    }

    /// An entry that exports as nothing is left out.
    template <class V>
    static std::string TextOf(const std::vector<V>& values) {
        std::string entries;
        for (const V& value : values)
            Append(entries, TextOf(value));
        return "[" + entries + "]";
    }

    static void Append(std::string& list, const std::string& entry);
    static std::string Quoted(std::string_view text);
    static std::string Number(float value);

    std::string members;
};

}  // namespace quarn

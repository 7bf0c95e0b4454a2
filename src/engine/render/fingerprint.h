// A running hash of plain values, by which equal geometry is recognised.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace quarn {

class Fingerprint {
public:
    /// The values must have no padding.
    template <class... Values>
    void Add(const Values&... values) {
        (AddOne(values), ...);
    }

    std::uint64_t Value() const { return hash; }

private:
    template <class V>
    void AddOne(const V& value) {
        for (unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof(V)>>(value))
            hash = (hash ^ byte) * 0x100000001b3;
    }

    template <class V>
    void AddOne(const std::optional<V>& value) {
        Add(value.has_value(), value.value_or(V{}));
    }

    std::uint64_t hash = 0xcbf29ce484222325;
};

}  // namespace quarn

// A number that grows with a level. Content writes it as "120 900", or "120 900 1.5" with a growth other than 1; as an
// element, `<hp minValue="120" maxValue="900"/>`, its growth is 1 too unless it is given.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

template <class T>
class Schema;

template <class T>
struct Attribute {
    T minValue{};
    T maxValue{};
    /// The curve's exponent: 1 is linear, above 1 grows late, 0 jumps to the maximum at level 2.
    float growth = 0;

    /// Not clamped: a level above `maxLevel` carries the curve on.
    T Calculate(int currentLevel, int maxLevel) const;
    Attribute Clone() const { return *this; }
    Attribute operator*(float multiplier) const;
    std::string ToJson() const;

    static void Describe(Schema<Attribute>& schema);
};

using Int32Attribute = Attribute<int>;
using SingleAttribute = Attribute<float>;

/// A single number is the value at every level.
void ParseValue(std::string_view text, Int32Attribute& value);
void ParseValue(std::string_view text, SingleAttribute& value);

}  // namespace quarn

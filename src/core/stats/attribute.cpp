/*
 * Turns authored text into a level curve and reads values off it. ParseLine fills the two ends and
 * the exponent; Calculate raises the share of levels climbed to that exponent, and Between blends
 * the ends by the result. The overloads of Scaled and Between let one template serve both number
 * types: integers are rounded and saturated, floats are not.
 */
#include "core/stats/attribute.h"

#include <cmath>

#include "core/stats/json_object.h"
#include "core/stats/saturating.h"
#include "engine/content/schema.h"

namespace quarn {

namespace {

int Scaled(int value, float factor) {
    return RoundToInt(static_cast<float>(value) * factor);
}

float Scaled(float value, float factor) {
    return value * factor;
}

int Between(int from, int to, float share) {
    return SaturatingAdd(from, Scaled(SaturatingSubtract(to, from), share));
}

float Between(float from, float to, float share) {
    return from + (to - from) * share;
}

template <class T>
void ParseLine(std::string_view text, Attribute<T>& value) {
    const auto words = Split(text);
    if (words.empty() || words.size() > 3)
        throw ValueError("'" + std::string(text) + "' is not a first value, a last value and a growth");
    ParseValue(words[0], value.minValue);
    ParseValue(words[words.size() > 1 ? 1 : 0], value.maxValue);
    value.growth = 1;
    if (words.size() == 3)
        ParseValue(words[2], value.growth);
    // A negative exponent would turn a share below 1 into a factor above 1 and overshoot the
    // maximum. Growth is negative here only if a third word was read, so words[2] exists.
    if (value.growth < 0)
        throw ValueError("the growth '" + std::string(words[2]) + "' is negative");
}

}  // namespace

template <class T>
T Attribute<T>::Calculate(int currentLevel, int maxLevel) const {
    if (currentLevel <= 1)
        return minValue;
    // The last level returns the authored maximum itself, free of rounding, and a maximum level of
    // 1 never reaches the division below.
    if (currentLevel == maxLevel || maxLevel <= 1)
        return maxValue;
    const float ratio = static_cast<float>(currentLevel - 1) / static_cast<float>(maxLevel - 1);
    // From 100 to 500, level 5 of 9 has the ratio 4 / 8 = 0.5: growth 1 gives 300, growth 2 gives
    // 100 + 400 * 0.25 = 200.
    return Between(minValue, maxValue, std::pow(ratio, growth));
}

template <class T>
Attribute<T> Attribute<T>::operator*(float multiplier) const {
    return {Scaled(minValue, multiplier), Scaled(maxValue, multiplier), growth};
}

template <class T>
std::string Attribute<T>::ToJson() const {
    return JsonObject().Add("minValue", minValue).Add("maxValue", maxValue).Add("growth", growth).Text();
}

template <class T>
void Attribute<T>::Describe(Schema<Attribute>& schema) {
    schema.Field("minValue", &Attribute::minValue);
    schema.Field("maxValue", &Attribute::maxValue);
    schema.Field("growth", &Attribute::growth).AtLeast(0);
    // As in the one-line form, a curve that is given no growth is straight.
    schema.ElementDefaults([](Attribute& attribute) { attribute.growth = 1; });
}

// The template bodies live in this source file, so another number type needs its own line here to
// link.
template struct Attribute<int>;
template struct Attribute<float>;

void ParseValue(std::string_view text, Int32Attribute& value) {
    ParseLine(text, value);
}

void ParseValue(std::string_view text, SingleAttribute& value) {
    ParseLine(text, value);
}

}  // namespace quarn

/*
 * Does the arithmetic of flat transforms and anchors, and reads lengths, extents and edges from
 * content. The parsers throw ValueError for a wrong number of words or a negative length.
 */
#include "engine/ui/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/content/values.h"

namespace quarn {

namespace {

Length ParseLength(std::string_view word) {
    if (word == "*")
        return {Length::Kind::Stretch};
    if (word == "fit")
        return {Length::Kind::Fit};
    if (word == "auto")
        return {};

    const bool isShare = word.ends_with('%');
    float amount = 0;
    ParseValue(word.substr(0, word.size() - isShare), amount);
    if (amount < 0)
        throw ValueError("the length '" + std::string(word) + "' is below 0");
    if (isShare)
        return {Length::Kind::Share, amount / 100};
    // A plain 0 means auto, but `0%` has returned above and stays a share of nothing.
    return amount == 0 ? Length{} : Length{Length::Kind::Units, amount};
}

}  // namespace

// The result applies `inner` first: its axes are turned and scaled by this transform, and its
// origin is mapped as a point.
Transform2 Transform2::operator*(const Transform2& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
}

// Solves for the point by dividing by the determinant, which is 0 when both axes lie on one line
// and no single answer exists.
Vec2 Transform2::Undo(Vec2 point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0)
        return Vec2(-1e9f);
    const Vec2 shift = point - origin;
    return Vec2(shift.x * yAxis.y - shift.y * yAxis.x, shift.y * xAxis.x - shift.x * xAxis.y) / area;
}

Box Transform2::BoundsOf(const Box& box) const {
    const Vec2 center = *this * box.Center();
    // Absolute values make each axis add to the reach whatever its direction. A box of 40 by 20
    // after a quarter turn gets a reach of (10, 20), so bounds of 20 by 40.
    const Vec2 reach = (glm::abs(xAxis) * box.Size().x + glm::abs(yAxis) * box.Size().y) * 0.5f;
    return {center - reach, center + reach};
}

float Transform2::Scale() const {
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

Vec2 ShareOf(Anchor anchor) {
    if (anchor == Anchor::Auto || anchor == Anchor::Fill)
        return Vec2(0.5f);
    // Relies on the nine points standing row by row in the enum: Right is 5, which gives column 2
    // and row 1, so (1, 0.5).
    const int index = static_cast<int>(anchor) - static_cast<int>(Anchor::TopLeft);
    return Vec2(index % 3, index / 3) * 0.5f;
}

void ParseValue(std::string_view text, Edges& value) {
    const auto count = Split(text).size();
    if (count == 4) {
        Vec4 sides;
        ParseValue(text, sides);
        value = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else if (count == 1 || count == 2) {
        // The two numbers are left-and-right and top-and-bottom, so the same pair serves both
        // corners.
        ParseValue(text, value.before);
        value.after = value.before;
    } else {
        throw ValueError("'" + std::string(text) + "' is not one, two or four numbers");
    }
}

void ParseValue(std::string_view text, Extent& value) {
    const auto words = Split(text);
    if (words.empty() || words.size() > 2)
        throw ValueError("'" + std::string(text) + "' is not a width and a height");
    // A single word is both front and back, so `50%` sets width and height alike.
    value = {ParseLength(words.front()), ParseLength(words.back())};
}

}  // namespace quarn

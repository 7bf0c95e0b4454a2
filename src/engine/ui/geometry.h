// The flat shapes and measures of the interface. x runs right and y runs down.
#pragma once

#include <glm/common.hpp>
#include <string_view>

#include "engine/math.h"

namespace quarn {

struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(float by) const { return {min - by, max + by}; }

    bool operator==(const Box&) const = default;
};

/// Scales, turns and shifts points.
struct Transform2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Transform2 operator*(const Transform2& inner) const;
    /// The point that lands on `point`. Far away when the transform flattens everything.
    Vec2 Undo(Vec2 point) const;
    Box BoundsOf(const Box& box) const;
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }
    /// The larger of the two axes' factors.
    float Scale() const;
};

/// Content writes one number for all sides, two for left-and-right and top-and-bottom, or left, top, right, bottom.
struct Edges {
    Vec2 before{0};  ///< Left and top.
    Vec2 after{0};

    Vec2 Sum() const { return before + after; }
    Box Inside(Vec2 size) const { return {before, glm::max(before, size - after)}; }
};

/// `Auto` is the centre wherever a point is needed.
enum class Anchor { Auto, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill };

constexpr const char* EnumNames(Anchor) {
    return "auto top-left top top-right left center right bottom-left bottom bottom-right fill";
}

/// From (0, 0) for the top left to (1, 1) for the bottom right.
Vec2 ShareOf(Anchor anchor);

/// Content writes `240`, `50%`, `*` (all the room), `fit` (what the content needs) or `auto`, for which `0` also
/// stands.
struct Length {
    enum class Kind { Auto, Units, Share, Stretch, Fit };

    Kind kind = Kind::Auto;
    float amount = 0;

    bool operator==(const Length&) const = default;
};

struct Extent {
    Length width;
    Length height;

    const Length& operator[](int axis) const { return axis == 0 ? width : height; }
    bool operator==(const Extent&) const = default;
};

void ParseValue(std::string_view text, Edges& value);
void ParseValue(std::string_view text, Extent& value);

}  // namespace quarn

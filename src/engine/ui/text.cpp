/*
 * Shapes a string for the box it is given, keeps the result, and draws it with shadow, outline and
 * caret. Changes to the string or the wrapping drop the kept shape and report new content, while a
 * caret change only drops the shape. Drawing and finding the caret's place share one shape and one
 * origin, so a tap lands on what is seen. Measuring shapes afresh, at the full font size, and
 * leaves the kept shape alone.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/shaped_text.h"
#include "engine/ui/utf8.h"

namespace quarn {

namespace {

constexpr float caretWidth = 2;

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// A place past the end gives the end, which is there even in an empty text because shaping adds a
// closing glyph. The height follows the shaped font size, which may be smaller than the one asked
// for.
Box CaretBox(const ShapedText& text, std::size_t character) {
    const Vec2 pen = text.glyphs[std::min(character, text.glyphs.size() - 1)].pen;
    const Vec2 top(pen.x, pen.y - ShapedText::baseline * text.fontSize);
    return {top, top + Vec2(caretWidth, ShapedText::lineHeight * text.fontSize)};
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Visual>();
    schema.Field("value", &Text::value);
    schema.Field("fontSize", &Text::fontSize).Range(1, 400);
    schema.Field("minFontSize", &Text::minFontSize).Range(1, 400);
    schema.Field("bold", &Text::bold);
    schema.Field("align", &Text::align);
    schema.Field("padding", &Text::padding);
    schema.Field("wrap", &Text::wrap);
    schema.Field("shrink", &Text::shrink);
    schema.Field("outline", &Text::outline).Range(0, 32);
    schema.Field("outlineColor", &Text::outlineColor);
    schema.Field("shadow", &Text::shadow);
    schema.Field("shadowColor", &Text::shadowColor);
}

void Text::SetValue(std::string_view newValue) {
    if (value == newValue)
        return;
    value = newValue;
    Changed();
}

void Text::SetWrap(bool newWrap) {
    if (std::exchange(wrap, newWrap) != newWrap)
        Changed();
}

void Text::SetCaret(std::optional<std::size_t> character) {
    if (std::exchange(caret, character) == character)
        return;
    // Restarts the blink, so the caret is visible right after it moves.
    caretMovedAt = Time().realNow;
    // Whether there is a caret decides between shrinking and keeping the font size.
    shaped.reset();
}

void Text::Changed() {
    shaped.reset();
    if (IsRunning())
        Area().ContentChanged();
}

TextStyle Text::Style() const {
    return {fontSize, bold, wrap, ShareOf(align).x};
}

const ShapedText& Text::Shaped(Vec2 size) {
    const Vec2 room = padding.Inside(size).Size();
    const Vec2 change = glm::abs(room - shapedFor);
    // `align` is public and can change without a call, so it is compared here.
    if (!shaped || change.x > 0.05f || change.y > 0.05f || shapedAlign != align) {
        const auto characters = DecodeUtf8(value, '?');
        shaped = std::make_shared<ShapedText>(shrink && !caret ? ShapeToFit(characters, Style(), room, minFontSize)
                                                               : ShapeText(characters, Style(), room.x));
        shapedFor = room;
        shapedAlign = align;
    }
    return *shaped;
}

Vec2 Text::Origin(const ShapedText& text, Vec2 size) const {
    const Box inside = padding.Inside(size);
    Vec2 origin = inside.min + (inside.Size() - text.size) * ShareOf(align);
    if (caret) {
        const Box mark = CaretBox(text, *caret);
        // The text slides only as far as the caret needs. In a room from 0 to 100, a caret at 150
        // to 152 moves an origin of 0 to -52 and stands at 98 to 100. If the caret does not fit at
        // all, its top left wins.
        origin = glm::max(glm::min(origin, inside.max - mark.max), inside.min - mark.min);
    }
    return origin;
}

std::size_t Text::CaretAt(Vec2 pixel) {
    const Vec2 size = Area().Size();
    const ShapedText& text = Shaped(size);
    const Vec2 point = Area().ToScreen().Undo(pixel) - Origin(text, size);
    std::size_t nearest = 0;
    const auto distanceTo = [&](std::size_t character) {
        const Vec2 distance = glm::abs(CaretBox(text, character).Center() - point);
        // Pairs compare the vertical distance first, so the nearest line is chosen before the
        // nearest place on it.
        return std::pair(distance.y, distance.x);
    };
    for (std::size_t i = 1; i < text.glyphs.size(); ++i)
        if (distanceTo(i) < distanceTo(nearest))
            nearest = i;
    return nearest;
}

std::optional<float> Text::Measure(int axis, float width) {
    // Unlimited room for the width means that lines break only at newlines.
    const float room = axis == 0 ? std::numeric_limits<float>::max() : width - padding.Sum().x;
    return std::ceil(ShapeText(DecodeUtf8(value, '?'), Style(), room).size[axis]) + padding.Sum()[axis];
}

void Text::Draw(DrawList& list, const Placement& placement) {
    if (value.empty() && !caret)
        return;
    // This call also fills `shaped`, which the lines below use.
    const Vec2 origin = Origin(Shaped(placement.size), placement.size);
    Placement own = placement;
    if (caret)
        own.clip = own.clip.Within(own.toScreen.BoundsOf(padding.Inside(own.size).Grown(1)));

    if (shadow != 0)
        list.Add(own, Lettering{shaped, origin + Vec2(0, shadow), Faded(shadowColor, color.a), outline});
    if (outline > 0)
        list.Add(own, Lettering{shaped, origin, Faded(outlineColor, color.a), outline});
    list.Add(own, Lettering{shaped, origin, color});

    // Visible for the first 0.6 of each second since the last move.
    if (caret && std::fmod(Time().realNow - caretMovedAt, 1.0) < 0.6) {
        const Box mark = CaretBox(*shaped, *caret);
        list.Add(own, Plate{{origin + mark.min, origin + mark.max}, 0, color, color});
    }
}

}  // namespace quarn

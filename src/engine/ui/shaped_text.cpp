/*
 * Lays a string out line by line: one step finds where the next line ends, another places its
 * characters and grows the block. Fitting repeats that whole layout at smaller font sizes, then
 * with shorter cuts of the text, so each attempt is judged on real positions. Nothing is kept
 * between calls.
 */
#include "engine/ui/shaped_text.h"

#include <algorithm>
#include <string>

#include "engine/ui/font.h"

namespace quarn {

namespace {

/// Keeps a text that was measured for its box from wrapping over a rounding error.
constexpr float slack = 0.25f;

struct TextLine {
    std::size_t end = 0;
    float width = 0;  ///< Without the blanks at its end.
    bool splitsAWord = false;
};

float Advance(char32_t character, const TextStyle& style) {
    return character < ' ' ? 0 : AdvanceOf(character, style.bold) * style.fontSize;
}

// A line that has no width yet never wraps, so ShapeText moves on however narrow the room is.
// Blanks move the pen but not the line's width. With characters 10 wide and a width of 35, "ab cd"
// overflows at the c, where the pen is 40, and falls back to end 3, width 20.
TextLine TakeLine(std::u32string_view characters, std::size_t start, const TextStyle& style, float width) {
    TextLine line{start};
    TextLine upToLastBlank{start};
    float pen = 0;
    while (line.end < characters.size()) {
        const char32_t character = characters[line.end];
        pen += Advance(character, style);
        if (character > ' ') {
            if (style.wrap && pen > width + slack && line.width > 0)
                return upToLastBlank.width > 0 ? upToLastBlank : TextLine{line.end, line.width, true};
            line.width = pen;
        }
        ++line.end;
        if (character == '\n')
            break;
        if (character == ' ')
            upToLastBlank = line;
    }
    return line;
}

bool Fits(const ShapedText& text, Vec2 room) {
    // The spacing above the first line and below the last may hang out.
    const float spacing = (ShapedText::lineHeight - 1) * text.fontSize;
    return text.size.x <= room.x + slack && text.size.y - spacing <= std::max(room.y, 0.0f) + slack;
}

}  // namespace

ShapedText ShapeText(std::u32string_view characters, const TextStyle& style, float width) {
    ShapedText text{{}, style.fontSize, style.bold};
    text.glyphs.reserve(characters.size() + 1);
    for (std::size_t next = 0; text.glyphs.size() <= characters.size();) {
        const TextLine line = TakeLine(characters, next, style, width);
        // A newline at the very end opens one more, empty line. In an empty text `line.end ==
        // next` holds, so `back()` is not reached.
        const bool isLast = line.end == characters.size() && (line.end == next || characters.back() != '\n');
        Vec2 pen(-line.width * style.align, text.size.y + ShapedText::baseline * style.fontSize);
        for (; next < line.end; ++next) {
            text.glyphs.push_back({characters[next], pen});
            pen.x += Advance(characters[next], style);
        }
        if (isLast)
            text.glyphs.push_back({0, pen});
        text.size = {std::max(text.size.x, line.width), text.size.y + ShapedText::lineHeight * style.fontSize};
        text.splitsAWord |= line.splitsAWord;
    }
    for (auto& glyph : text.glyphs)
        glyph.pen.x += text.size.x * style.align;
    return text;
}

ShapedText ShapeToFit(std::u32string_view characters, TextStyle style, Vec2 room, float minFontSize) {
    ShapedText text = ShapeText(characters, style, room.x);
    while ((!Fits(text, room) || text.splitsAWord) && style.fontSize > minFontSize) {
        style.fontSize = std::max(style.fontSize - std::max(1.0f, style.fontSize / 20), minFontSize);
        text = ShapeText(characters, style, room.x);
    }
    // One line now fits in height whatever the room: 1.25 font sizes less the 0.25 that may hang
    // out.
    room.y = std::max(room.y, style.fontSize);
    if (Fits(text, room))
        return text;

    const auto cutTo = [&](std::size_t length) {
        return ShapeText(std::u32string(characters.substr(0, length)) + U'…', style, room.x);
    };
    std::size_t fitting = 0;
    // Length 0 counts as fitting without a test, so the ellipsis is returned even where it is too
    // wide.
    for (std::size_t tooLong = characters.size(); tooLong - fitting > 1;) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (Fits(cutTo(middle), room) ? fitting : tooLong) = middle;
    }
    return cutTo(fitting);
}

}  // namespace quarn

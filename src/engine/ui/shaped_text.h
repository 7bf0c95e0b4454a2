// Breaks a text into lines and gives each character its place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"

namespace quarn {

struct TextStyle {
    float fontSize = 24;
    bool bold = false;
    bool wrap = true;
    float align = 0;  ///< 0 lines up the left ends, 1 the right.
};

struct ShapedText {
    // As shares of the font size. The baseline puts capitals in the middle of their line.
    static constexpr float lineHeight = 1.25f;
    static constexpr float baseline = 0.98f;

    struct Glyph {
        char32_t character;
        Vec2 pen;  ///< On the baseline, from the block's top left.
    };

    /// One for each character, blanks too, and a last one where the text ends.
    std::vector<Glyph> glyphs;
    float fontSize = 0;
    bool bold = false;
    Vec2 size{0};
    bool splitsAWord = false;
};

/// Wraps at `width`, between words where it can.
ShapedText ShapeText(std::u32string_view characters, const TextStyle& style, float width);

/// Shrinks the text until it fits, and at `minFontSize` cuts it short with an ellipsis.
ShapedText ShapeToFit(std::u32string_view characters, TextStyle style, Vec2 room, float minFontSize);

}  // namespace quarn

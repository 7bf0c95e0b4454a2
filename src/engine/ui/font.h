// The game's one typeface: how wide its characters are, and what they look like. It needs no window.
// Both functions throw `std::runtime_error` when the system has no usable font at all.
#pragma once

#include <compare>

#include "engine/render/bitmap.h"

namespace quarn {

/// As a share of the font size.
float AdvanceOf(char32_t character, bool bold);

struct GlyphRequest {
    char32_t character = 0;
    bool bold = false;
    /// Lengths are in thirds of a pixel, so that small letters keep their true spacing.
    int size = 0;
    int outline = 0;
    int shift = 0;  ///< To the right: 0, 1 or 2.

    static constexpr int fineness = 3;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphImage {
    Bitmap bitmap{0, 0};  ///< White, multiplied by its alpha.
    /// From the pen, on the baseline, to the bitmap's top left.
    int left = 0;
    int top = 0;
};

GlyphImage RasterizeGlyph(const GlyphRequest& request);

}  // namespace quarn

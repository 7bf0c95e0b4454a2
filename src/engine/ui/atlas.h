// Keeps the glyphs, corners and pictures that have been drawn in shared textures, so that a screen is few draw calls.
// A GL context must be current throughout.
#pragma once

#include <list>
#include <map>

#include "engine/render/gl.h"
#include "engine/ui/font.h"
#include "engine/ui/raster.h"

namespace quarn {

/// A bitmap's place in a texture.
struct Patch {
    GLuint texture = 0;  ///< 0 when there is nothing to draw.
    Vec2 corner{0};      ///< In texels.
    Vec2 size{0};
    Vec2 textureSize{1};
    Vec2 bearing{0};  ///< Of a glyph: from the pen to its top left.
    bool isOpaque = false;

    Vec2 Coordinates(Vec2 texel) const { return (corner + texel) / textureSize; }
};

class Atlas {
public:
    const Patch& Get(const GlyphRequest& request);
    const Patch& Get(const CornerRequest& request);
    /// A file that cannot be read is logged once and draws nothing.
    const Patch& Get(const PictureRequest& request);

    /// Between frames: starts afresh when too much has piled up.
    void Tidy();

private:
    Patch Store(const Bitmap& bitmap);
    GLuint AddTexture(glm::ivec2 size);
    glm::ivec2 Reserve(glm::ivec2 size);

    /// A row of the shared page, for bitmaps of about one height.
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    std::list<gl::Texture> textures;
    GLuint page = 0;
    std::vector<Shelf> shelves;
    std::size_t texelCount = 0;
    std::map<GlyphRequest, Patch> glyphs;
    std::map<CornerRequest, Patch> corners;
    std::map<PictureRequest, Patch> pictures;
};

}  // namespace quarn

// Keeps the glyphs, corners and pictures that have been drawn on one shared page, so that a screen is few draw calls:
// a software renderer pays dearly for each change of texture. A GL context must be current throughout.
#pragma once

#include <map>
#include <memory>
#include <optional>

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
    Atlas() { StartPage(); }

    const Patch& Get(const GlyphRequest& request);
    const Patch& Get(const CornerRequest& request);
    /// A file that cannot be read is logged once and draws nothing.
    const Patch& Get(const PictureRequest& request);

    /// Between frames: makes room when too much has piled up, and lets go of large pictures that are no longer drawn.
    void Tidy();

private:
    /// A texture of one bitmap, which holds memory of its own.
    struct OwnTexture {
        gl::Texture texture;
        std::size_t texelCount = 0;
        std::size_t lastUse = 0;
    };

    Patch Store(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void StartPage();
    const Patch& Use(const Patch& patch);
    void ForgetUnusedOwnTextures();

    /// A row of the page, for bitmaps of about one height.
    struct Shelf {
        int top;
        int height;
        int used = 0;

        bool HasRoomFor(int width) const;
    };

    /// The least tall shelf with room for a bitmap of this size, for when its own height has none left.
    std::vector<Shelf>::iterator LowestWithRoom(glm::ivec2 size);

    gl::Texture page;
    glm::ivec2 pageSize{0};
    std::vector<Shelf> shelves;
    bool isPageFull = false;
    /// One for each bitmap that is too large for the page, or came when it was full, by its name.
    std::map<GLuint, std::unique_ptr<OwnTexture>> ownTextures;
    std::size_t ownTexelCount = 0;
    std::size_t tidies = 0;

    std::map<GlyphRequest, Patch> glyphs;
    std::map<CornerRequest, Patch> corners;
    std::map<PictureRequest, Patch> pictures;
};

}  // namespace quarn

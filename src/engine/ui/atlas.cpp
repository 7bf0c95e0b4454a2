#include "engine/ui/atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/display.h"
#include "engine/platform/log.h"

namespace quarn {

namespace {

/// A larger page would hold up a frame by tens of milliseconds, and mostly lie empty.
constexpr int pageSize = 1024;
/// A larger bitmap gets a texture of its own.
constexpr int largestShared = 512;

}  // namespace

const Patch& Atlas::Get(const GlyphRequest& request) {
    auto [entry, isNew] = glyphs.try_emplace(request);
    if (isNew) {
        const GlyphImage image = RasterizeGlyph(request);
        entry->second = Store(image.bitmap);
        entry->second.bearing = Vec2(image.left, image.top);
    }
    return entry->second;
}

const Patch& Atlas::Get(const CornerRequest& request) {
    auto [entry, isNew] = corners.try_emplace(request);
    if (isNew)
        entry->second = Store(RasterizeCorner(request));
    return entry->second;
}

const Patch& Atlas::Get(const PictureRequest& request) {
    auto [entry, isNew] = pictures.try_emplace(request);
    try {
        if (isNew)
            entry->second = Store(RasterizePicture(request));
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    return entry->second;
}

void Atlas::Tidy() {
    // Far more than one screen needs, or it would be made again every frame.
    const Vec2 screen = Display::Current().Size();
    if (texelCount > 4.0 * pageSize * pageSize + 4.0 * screen.x * screen.y)
        *this = Atlas();
}

Patch Atlas::Store(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    if (size.x == 0 || size.y == 0)
        return {};

    // A border that repeats the edge keeps smooth sampling from reaching the neighbours.
    const glm::ivec2 framedSize = size + 2;
    Bitmap framed(framedSize.x, framedSize.y);
    for (int y = 0; y < framedSize.y; ++y) {
        const Bitmap::Bytes* row = bitmap.Row(std::clamp(y - 1, 0, size.y - 1));
        framed.Row(y)[0] = row[0];
        *std::copy_n(row, size.x, framed.Row(y) + 1) = row[size.x - 1];
    }

    const bool isShared = size.x <= largestShared && size.y <= largestShared;
    const glm::ivec2 corner = isShared ? Reserve(framedSize) : glm::ivec2(0);
    const GLuint texture = isShared ? page : AddTexture(framedSize);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, framedSize.x, framedSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.Row(0));
    return {.texture = texture,
            .corner = corner + 1,
            .size = size,
            .textureSize = isShared ? Vec2(pageSize) : Vec2(framedSize),
            .isOpaque = std::all_of(bitmap.Row(0), bitmap.Row(0) + size.x * size.y,
                                    [](const Bitmap::Bytes& pixel) { return pixel[3] == 255; })};
}

GLuint Atlas::AddTexture(glm::ivec2 size) {
    const GLuint texture = textures.emplace_back();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    texelCount += static_cast<std::size_t>(size.x) * size.y;
    return texture;
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + 7) / 8 * 8;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return s.height == height && s.used + size.x <= pageSize; });
    if (shelf == shelves.end()) {
        int top = shelves.empty() ? pageSize : shelves.back().top + shelves.back().height;
        if (top + height > pageSize) {
            page = AddTexture(glm::ivec2(pageSize));
            shelves.clear();
            top = 0;
        }
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    shelf->used += size.x;
    return {shelf->used - size.x, shelf->top};
}

}  // namespace quarn

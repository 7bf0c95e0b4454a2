/*
 * Turns glyphs, corners and pictures into bitmaps on first request and hands out their places in
 * textures. `Get` looks a request up and on a miss rasterizes it. `Store` adds a border and
 * uploads the result to a shelf of the shared page, or to a texture of its own if it is large or
 * the page is full. `Tidy` must run between frames, as it drops patches that `Get` returned by
 * reference; what is still drawn is then made again on demand.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/platform/display.h"
#include "engine/platform/log.h"

namespace quarn {

namespace {

/// Every driver can make a texture this large.
constexpr int pageWidth = 2048;
/// Frames for which a picture of its own stays after it was last drawn. Pages that come and go keep theirs.
constexpr std::size_t ownTextureFrames = 600;

float ScreenArea() {
    // At least 921600 pixels, so that a small window does not shrink the limits derived from it.
    const Vec2 screen = Display::Current().Size();
    return std::max(screen.x * screen.y, 1280.0f * 720);
}

void Allocate(GLuint texture, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

const Patch& Atlas::Get(const GlyphRequest& request) {
    auto [entry, isNew] = glyphs.try_emplace(request);
    if (isNew) {
        const GlyphImage image = RasterizeGlyph(request);
        entry->second = Store(image.bitmap);
        entry->second.bearing = Vec2(image.left, image.top);
    }
    return Use(entry->second);
}

const Patch& Atlas::Get(const CornerRequest& request) {
    auto [entry, isNew] = corners.try_emplace(request);
    if (isNew)
        entry->second = Store(RasterizeCorner(request));
    return Use(entry->second);
}

const Patch& Atlas::Get(const PictureRequest& request) {
    // If the picture cannot be read, its empty entry stays behind, so later calls find that and do
    // not try again.
    auto [entry, isNew] = pictures.try_emplace(request);
    try {
        if (isNew)
            entry->second = Store(RasterizePicture(request));
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    return Use(entry->second);
}

const Patch& Atlas::Use(const Patch& patch) {
    if (patch.texture != page)
        if (const auto own = ownTextures.find(patch.texture); own != ownTextures.end())
            own->second->lastUse = tidies;
    return patch;
}

void Atlas::ForgetUnusedOwnTextures() {
    const auto isUnused = [&](GLuint texture) {
        const auto own = ownTextures.find(texture);
        // A texture last used at tidy 100 counts as unused from 701 on, and the check at 720
        // removes it.
        return own != ownTextures.end() && own->second->lastUse + ownTextureFrames < tidies;
    };
    const auto forget = [&](auto& patches) {
        std::erase_if(patches, [&](const auto& entry) { return isUnused(entry.second.texture); });
    };
    // Patches go first, while their textures can still be looked up; otherwise they would keep the
    // names of deleted textures.
    forget(glyphs);
    forget(corners);
    forget(pictures);
    std::erase_if(ownTextures, [&](const auto& own) {
        const bool unused = own.second->lastUse + ownTextureFrames < tidies;
        if (unused)
            ownTexelCount -= own.second->texelCount;
        return unused;
    });
}

void Atlas::Tidy() {
    if (++tidies % 60 == 0)
        ForgetUnusedOwnTextures();
    // Both limits are well above what one screen needs, or it would be made again every frame.
    const bool hasTooManyOwn = ownTexelCount > 4 * ScreenArea();
    if (!isPageFull && !hasTooManyOwn)
        return;
    // Pictures with textures of their own survive a full page, which spares making them anew.
    std::erase_if(pictures, [&](const auto& entry) { return hasTooManyOwn || entry.second.texture == page; });
    if (hasTooManyOwn) {
        ownTextures.clear();
        ownTexelCount = 0;
    }
    glyphs.clear();
    corners.clear();
    StartPage();
}

void Atlas::StartPage() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // At 1280 by 720 the page is 2048 by 900, two screens' worth of texels.
    const glm::ivec2 size(pageWidth, std::min<int>(2 * ScreenArea() / pageWidth, largest));
    // With the size unchanged the texture is kept, and new bitmaps overwrite its old texels.
    if (std::exchange(pageSize, size) != size)
        Allocate(page, size);
    shelves.clear();
    isPageFull = false;
}

Patch Atlas::Store(const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    // An empty bitmap yields texture 0 and takes no room.
    if (size.x == 0 || size.y == 0)
        return {};

    // A border that repeats the edge keeps smooth sampling from reaching the neighbours.
    const glm::ivec2 framedSize = size + 2;
    Bitmap framed(framedSize.x, framedSize.y);
    for (int y = 0; y < framedSize.y; ++y) {
        // Clamping repeats the first and last rows: for a height of 10, framed rows 0 to 11 read
        // rows 0, 0, 1 and so on up to 9, 9.
        const Bitmap::Bytes* row = bitmap.Row(std::clamp(y - 1, 0, size.y - 1));
        framed.Row(y)[0] = row[0];
        *std::copy_n(row, size.x, framed.Row(y) + 1) = row[size.x - 1];
    }

    // At 1280 by 720 the area must stay below 38400 pixels: 200 by 190 may go on the page, 200 by
    // 200 may not.
    const bool isSmall = size.x < pageWidth / 2 && size.x * size.y < ScreenArea() / 24;
    const auto place = isSmall ? Reserve(framedSize) : std::nullopt;
    GLuint texture = page;
    if (!place) {
        auto own = std::make_unique<OwnTexture>();
        own->texelCount = static_cast<std::size_t>(framedSize.x) * framedSize.y;
        own->lastUse = tidies;
        texture = own->texture;
        Allocate(texture, framedSize);
        ownTexelCount += own->texelCount;
        ownTextures.emplace(texture, std::move(own));
    }
    const glm::ivec2 corner = place.value_or(glm::ivec2(0));
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, framedSize.x, framedSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.Row(0));
    // The patch covers the bitmap without its border, hence the shift by one texel.
    return {.texture = texture,
            .corner = corner + 1,
            .size = size,
            .textureSize = place ? pageSize : framedSize,
            .isOpaque = std::all_of(bitmap.Row(0), bitmap.Row(0) + size.x * size.y,
                                    [](const Bitmap::Bytes& pixel) { return pixel[3] == 255; })};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Four heights to each doubling: finer steps would leave many shelves nearly empty.
    const int step = std::max<int>(std::bit_floor<unsigned>(size.y) / 4, 8);
    // A height of 50 has steps of 8 and gets a shelf of 56; 100 has steps of 16 and gets 112.
    const int height = (size.y + step - 1) / step * step;
    auto shelf =
        std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && s.HasRoomFor(size.x); });
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    // Opening a shelf of the right height comes before sharing a taller one.
    if (shelf == shelves.end() && top + height <= pageSize.y)
        shelf = shelves.insert(shelves.end(), {top, height});
    if (shelf == shelves.end())
        shelf = LowestWithRoom(size);
    if (shelf == shelves.end()) {
        // Makes the next `Tidy` empty the page; until then, `Store` gives the bitmap a texture of
        // its own.
        isPageFull = true;
        return std::nullopt;
    }
    shelf->used += size.x;
    return glm::ivec2(shelf->used - size.x, shelf->top);
}

bool Atlas::Shelf::HasRoomFor(int width) const {
    return used + width <= pageWidth;
}

std::vector<Atlas::Shelf>::iterator Atlas::LowestWithRoom(glm::ivec2 size) {
    // A taller shelf wastes some of its height, but emptying the page would make all that it holds anew: a whole
    // screen of glyphs and pictures, on the next frame.
    auto lowest = shelves.end();
    // Among shelves of equal height the first one wins.
    for (auto shelf = shelves.begin(); shelf != shelves.end(); ++shelf)
        if (shelf->height >= size.y && shelf->HasRoomFor(size.x) &&
            (lowest == shelves.end() || shelf->height < lowest->height))
            lowest = shelf;
    return lowest;
}

}  // namespace quarn

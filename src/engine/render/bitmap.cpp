/*
 * Moves pictures between image files and a tightly packed array of four-byte pixels, by way of SDL
 * surfaces that free themselves. Reading converts the file's format to that byte order before
 * copying; writing lends the array to SDL without a copy.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/render/mesh.h"

namespace quarn {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::Load(const std::string& path) {
    const SurfaceHandle file(IMG_Load(path.c_str()), SDL_FreeSurface);
    // A failed load leaves `file` null and so `surface` null as well, which lets one check cover
    // both steps.
    const SurfaceHandle surface(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                                SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error("cannot read the picture " + path + ": " + SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    // Copied row by row, because `pitch`, the surface's bytes per row, may include padding that
    // `pixels` does not have.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.Row(y), static_cast<char*>(surface->pixels) + y * surface->pitch,
                    bitmap.width * sizeof(Bytes));
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    // The surface borrows `pixels`, and freeing it leaves them in place. SDL asks for a mutable
    // pointer, hence the cast.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bytes*>(pixels.data()), width, height, 32,
                                                                   width * sizeof(Bytes), SDL_PIXELFORMAT_RGBA32),
                                SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write the picture " + path + ": " + SDL_GetError());
}

Color Bitmap::Pixel(int x, int y) const {
    // The caller keeps x and y inside the picture.
    const Bytes& bytes = pixels[std::size_t(y) * width + x];
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    Row(y)[x] = ToBytes(color);
}

}  // namespace quarn

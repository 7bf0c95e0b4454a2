#include "engine/ui/raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <stdexcept>

#include "engine/content/content.h"

namespace quarn {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Vec4 Unpack(const Bitmap::Bytes& bytes) {
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

Bitmap::Bytes Pack(Vec4 channels) {
    const glm::vec<4, std::uint8_t> bytes(glm::min(channels + 0.5f, 255.0f));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Vec2 SizeOf(const Bitmap& bitmap) {
    return Vec2(bitmap.Width(), bitmap.Height());
}

/// A drawing comes out as large as fits into `room`; any other picture at its own size.
Bitmap Load(const std::string& path, glm::ivec2 room) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    SDL_Surface* decoded = nullptr;
    if (file)
        decoded = path.ends_with(".svg") ? IMG_LoadSizedSVG_RW(file.get(), room.x, room.y) : IMG_Load_RW(file.get(), 0);
    Surface surface(decoded, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0 || surface->h == 0)
        throw std::runtime_error("cannot read the picture " + path + " (" + SDL_GetError() + ")");

    Bitmap bitmap(surface->w, surface->h);
    // SDL premultiplies only this format; all that matters to it is that alpha is the top byte.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), surface->w * 4);
    return bitmap;
}

/// Resamples a span of each row to `length` pixels and turns the rows into columns, so twice does both ways.
Bitmap ResampleAndTurn(const Bitmap& source, float start, float span, int length) {
    Bitmap turned(source.Height(), length);
    const float step = span / length;
    const float reach = std::max(step, 1.0f) / 2;
    for (int x = 0; x < length; ++x) {
        const float center = start + (x + 0.5f) * step;
        const float from = std::max(center - reach, 0.0f);
        const float to = std::min(center + reach, static_cast<float>(source.Width()));
        for (int y = 0; y < source.Height(); ++y) {
            Vec4 sum(0);
            for (int i = from; i < to; ++i)
                sum += Unpack(source.Row(y)[i]) * (std::min(i + 1.0f, to) - std::max<float>(i, from));
            turned.Row(x)[y] = Pack(sum / (to - from));
        }
    }
    return turned;
}

/// The middle `part` of the source, at `size`.
Bitmap Resample(const Bitmap& source, Vec2 part, glm::ivec2 size) {
    const Vec2 start = (SizeOf(source) - part) / 2.0f;
    return ResampleAndTurn(ResampleAndTurn(source, start.x, part.x, size.x), start.y, part.y, size.y);
}

Bitmap Crop(const Bitmap& source, glm::ivec2 size) {
    Bitmap cropped(size.x, size.y);
    const glm::ivec2 start = (glm::ivec2(SizeOf(source)) - size) / 2;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(source.Row(start.y + y) + start.x, size.x, cropped.Row(y));
    return cropped;
}

Bitmap LoadFitted(const PictureRequest& request) {
    const std::string path = Content::Current().PathOf(request.path);
    const Vec2 room(request.width, request.height);
    const bool isDrawing = path.ends_with(".svg");
    if (request.fit == ImageFit::Contain) {
        Bitmap source = Load(path, room);
        const Vec2 scale = room / SizeOf(source);
        const Vec2 size = glm::max(glm::round(SizeOf(source) * std::min(scale.x, scale.y)), 1.0f);
        return isDrawing ? std::move(source) : Resample(source, SizeOf(source), size);
    }

    // Of a drawing this first, small load only tells the shape.
    Bitmap source = Load(path, {128, 128});
    if (isDrawing) {
        const Vec2 scale = room / SizeOf(source);
        source = Load(path, scale.x > scale.y ? glm::ivec2(room.x + 2, 0) : glm::ivec2(0, room.y + 2));
    }
    if (request.fit == ImageFit::Stretch)
        return Resample(source, SizeOf(source), room);
    const Vec2 spare = SizeOf(source) / room;
    if (isDrawing && spare.x >= 1 && spare.y >= 1)
        return Crop(source, room);
    return Resample(source, room * std::min(spare.x, spare.y), room);
}

/// How far `point` lies outside a box whose rounded corner is at the origin; below 0 inside it.
float DistanceOutside(Vec2 point, float radius) {
    const Vec2 beyond = radius - point;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float Coverage(float distanceOutside) {
    return std::clamp(0.5f - distanceOutside, 0.0f, 1.0f);
}

void RoundCorners(Bitmap& bitmap, int radius) {
    radius = std::min({radius, bitmap.Width() / 2, bitmap.Height() / 2});
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            const float coverage = Coverage(DistanceOutside(Vec2(x, y) + 0.5f, radius));
            for (int row : {y, bitmap.Height() - 1 - y})
                for (int column : {x, bitmap.Width() - 1 - x})
                    bitmap.Row(row)[column] = Pack(Unpack(bitmap.Row(row)[column]) * coverage);
        }
}

}  // namespace

Bitmap RasterizePicture(const PictureRequest& request) {
    Bitmap bitmap = LoadFitted(request);
    RoundCorners(bitmap, request.radius);
    if (request.grey)
        std::for_each_n(bitmap.Row(0), bitmap.Width() * bitmap.Height(),
                        [](Bitmap::Bytes& pixel) { pixel = Pack(Vec4(Vec3(Lightness(Unpack(pixel))), pixel[3])); });
    return bitmap;
}

Bitmap RasterizeCorner(const CornerRequest& request) {
    // One pixel more, for smooth sampling at the inner edge.
    const int size = request.Outside() + request.Inside() + 1;
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float distance = DistanceOutside(Vec2(x, y) + 0.5f - float(request.Outside()), request.radius);
            float coverage = Coverage(distance);
            if (request.blur > 0)
                coverage = 1 - glm::smoothstep<float>(-request.blur, request.blur, distance);
            else if (request.rim > 0)
                coverage -= Coverage(distance + request.rim);
            bitmap.Row(y)[x] = Pack(Vec4(coverage * 255));
        }
    return bitmap;
}

}  // namespace quarn

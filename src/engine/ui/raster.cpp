#include "engine/ui/raster.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <future>
#include <glm/ext/vector_int2.hpp>
#include <memory>
#include <pugixml.hpp>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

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

std::runtime_error Unreadable(const std::string& path) {
    return std::runtime_error("cannot read the picture " + path + " (" + SDL_GetError() + ")");
}

/// The top left `size` of an RGBA surface.
void CopyPremultiplied(const SDL_Surface& surface, glm::ivec2 size, Bitmap::Bytes* rows) {
    // SDL premultiplies only this format; all that matters to it is that alpha is the top byte.
    SDL_PremultiplyAlpha(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch,
                         SDL_PIXELFORMAT_ARGB8888, rows, size.x * 4);
}

/// A drawing comes out as large as fits into `room`; any other picture at its own size.
Bitmap Load(const std::string& path, glm::ivec2 room) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    SDL_Surface* decoded = nullptr;
    if (file)
        decoded = path.ends_with(".svg") ? IMG_LoadSizedSVG_RW(file.get(), room.x, room.y) : IMG_Load_RW(file.get(), 0);
    Surface surface(decoded, SDL_FreeSurface);
    if (!surface || surface->w == 0 || surface->h == 0)
        throw Unreadable(path);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw Unreadable(path);
    Bitmap bitmap(surface->w, surface->h);
    CopyPremultiplied(*surface, {surface->w, surface->h}, bitmap.Row(0));
    return bitmap;
}

/// A length in pixels, or 0 when it is in any other unit.
float Pixels(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit(end, text.data() + text.size());
    return error == std::errc() && (unit.empty() || unit == "px") ? number : 0;
}

/// A drawing, read once, that can be drawn at any scale and cut to any part of it: a picture that shows a part of a
/// large drawing pays only for the pixels that it shows.
class Drawing {
public:
    /// Throws `std::runtime_error` when it cannot be read.
    explicit Drawing(std::string path) : path(std::move(path)) {
        const pugi::xml_parse_result parsed = document.load_file(this->path.c_str());
        root = document.child("svg");
        if (!parsed || !root)
            throw std::runtime_error("cannot read the picture " + this->path + " (" + parsed.description() + ")");
        std::string viewBox = root.attribute("viewBox").as_string();
        std::ranges::replace(viewBox, ',', ' ');
        std::vector<float> box;
        for (const auto part : std::views::split(viewBox, ' '))
            if (const std::string_view number(part.begin(), part.end()); !number.empty())
                box.push_back(Pixels(number));
        if (box.size() == 4)
            frame = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        else
            frame.max = {Pixels(root.attribute("width").as_string()), Pixels(root.attribute("height").as_string())};
    }

    /// Whether its frame is given in pixels; only then can a part of it be drawn.
    bool TellsItsSize() const { return !frame.IsEmpty(); }

    /// In its own units, which are pixels at a scale of 1.
    Vec2 Size() const { return frame.Size(); }

    /// The pixels from `corner` of the drawing at `scale`, `size` of them. A large part is drawn in bands, side by side
    /// on threads of their own.
    Bitmap Draw(float scale, Vec2 corner, glm::ivec2 size) {
        // Each band pays for reading the drawing and for its outlines again; below this it would not gain.
        constexpr int pixelsABand = 64 * 1024;
        const int most = std::min<int>({4, size.y, static_cast<int>(std::thread::hardware_concurrency())});
        const int bands = std::clamp(size.x * size.y / pixelsABand, 1, std::max(most, 1));
        std::vector<std::string> texts;
        for (int band = 0; band < bands; ++band) {
            const int top = size.y * band / bands;
            texts.push_back(TextOf(scale, corner + Vec2(0, top), {size.x, size.y * (band + 1) / bands - top}));
        }
        Bitmap bitmap(size.x, size.y);
        const auto drawBand = [&](int band) {
            const int top = size.y * band / bands;
            DrawText(texts[band], {size.x, size.y * (band + 1) / bands - top}, bitmap.Row(top));
        };
        // A band that cannot have a thread is drawn on this one, when it is waited for.
        std::vector<std::future<void>> others;
        for (int band = 1; band < bands; ++band)
            others.push_back(std::async(std::launch::async | std::launch::deferred, drawBand, band));
        drawBand(0);
        for (auto& other : others)
            other.get();
        return bitmap;
    }

private:
    /// The document of that part alone.
    std::string TextOf(float scale, Vec2 corner, glm::ivec2 size) {
        const Box part{frame.min + corner / scale, frame.min + (corner + Vec2(size)) / scale};
        const auto set = [&](const char* name, std::string value) {
            (root.attribute(name) ? root.attribute(name) : root.append_attribute(name)).set_value(value.c_str());
        };
        set("viewBox",
            fmt::format("{:.5f} {:.5f} {:.5f} {:.5f}", part.min.x, part.min.y, part.Size().x, part.Size().y));
        set("width", fmt::format("{:.5f}", part.Size().x));
        set("height", fmt::format("{:.5f}", part.Size().y));
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        return text.str();
    }

    /// Into rows as wide as `size`.
    void DrawText(const std::string& text, glm::ivec2 size, Bitmap::Bytes* rows) const {
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromConstMem(text.data(), text.size()),
                                                                      SDL_RWclose);
        // Only the width sets the scale, and the size is rounded up: a column or a row over is cut off.
        const Surface surface(file ? IMG_LoadSizedSVG_RW(file.get(), size.x, 0) : nullptr, SDL_FreeSurface);
        if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->w < size.x || surface->h < size.y)
            throw Unreadable(path);
        CopyPremultiplied(*surface, size, rows);
    }

    std::string path;
    pugi::xml_document document;
    pugi::xml_node root;
    Box frame;
};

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

/// A drawing that does not tell its size, whole and a little larger than covers `room`: a first, small load tells the
/// shape.
Bitmap LoadToCover(const std::string& path, Vec2 room) {
    const Vec2 fits = room / SizeOf(Load(path, {128, 128}));
    return Load(path, fits.x > fits.y ? glm::ivec2(room.x + 2, 0) : glm::ivec2(0, room.y + 2));
}

Bitmap Crop(const Bitmap& source, glm::ivec2 size) {
    Bitmap cropped(size.x, size.y);
    const glm::ivec2 start = (glm::ivec2(SizeOf(source)) - size) / 2;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(source.Row(start.y + y) + start.x, size.x, cropped.Row(y));
    return cropped;
}

/// The middle `part` of the source, at `size`.
Bitmap Resample(const Bitmap& source, Vec2 part, glm::ivec2 size) {
    const Vec2 start = (SizeOf(source) - part) / 2.0f;
    return ResampleAndTurn(ResampleAndTurn(source, start.x, part.x, size.x), start.y, part.y, size.y);
}

Bitmap LoadFitted(const PictureRequest& request) {
    const std::string path = Content::Current().PathOf(request.path);
    const Vec2 room(request.width, request.height);
    if (request.fit == ImageFit::Contain) {
        Bitmap source = Load(path, room);
        const Vec2 scale = room / SizeOf(source);
        const Vec2 size = glm::max(glm::round(SizeOf(source) * std::min(scale.x, scale.y)), 1.0f);
        return path.ends_with(".svg") ? std::move(source) : Resample(source, SizeOf(source), size);
    }

    // A drawing is drawn to cover the room with a pixel to spare at either side, which keeps its soft edges out of
    // sight.
    const bool isDrawing = path.ends_with(".svg");
    if (isDrawing) {
        Drawing drawing(path);
        if (drawing.TellsItsSize()) {
            const Vec2 fits = room / drawing.Size();
            const float scale = fits.x > fits.y ? (room.x + 2) / drawing.Size().x : (room.y + 2) / drawing.Size().y;
            const glm::ivec2 whole(glm::ceil(drawing.Size() * scale));
            if (request.fit == ImageFit::Stretch)
                return Resample(drawing.Draw(scale, Vec2(0), whole), Vec2(whole), room);
            return drawing.Draw(scale, Vec2((whole - glm::ivec2(room)) / 2), room);
        }
    }
    const Bitmap source = isDrawing ? LoadToCover(path, room) : Load(path, {});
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

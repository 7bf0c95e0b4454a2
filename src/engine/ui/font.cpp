#include "engine/ui/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quarn {

namespace {

/// Advances are whole pixels, so they are read at a size at which that does not matter.
constexpr int measuringSize = 512;
/// The family's regular weight is too thin for a game, so plain text is set in its bold weight, and bold text is
/// that made fatter by this share of the font size.
constexpr float boldness = 0.016f;
/// The first that has a character draws it.
constexpr const char* families[] = {"NanumSquareRound", "NanumGothic"};

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

/// The installed faces. They never change, so all runs of a process share them.
class Typeface {
public:
    Typeface() {
        TTF_Init();
        const Handle<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        for (const char* family : families)
            if (TTF_Font* face = TTF_OpenFont(FileOf(config.get(), family).c_str(), measuringSize)) {
                TTF_SetFontHinting(face, TTF_HINTING_NONE);
                faces.emplace_back(face, TTF_CloseFont);
            }
        if (faces.empty())
            throw std::runtime_error("no font was found; install the package fonts-nanum");
    }

    ~Typeface() {
        faces.clear();
        TTF_Quit();
    }

    static Typeface& Get() {
        static Typeface typeface;
        return typeface;
    }

    /// A character that no face has becomes a question mark.
    TTF_Font* FaceFor(char32_t& character, int size) {
        auto found =
            std::ranges::find_if(faces, [&](auto& face) { return TTF_GlyphIsProvided32(face.get(), character); });
        if (found == faces.end()) {
            character = '?';
            found = faces.begin();
        }
        TTF_SetFontSize(found->get(), size);
        return found->get();
    }

    float Advance(char32_t character) {
        auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_Font* face = FaceFor(character, measuringSize);
            TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / measuringSize;
        }
        return entry->second;
    }

private:
    static std::string FileOf(FcConfig* config, const char* family) {
        const Handle<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        const Handle<FcPattern> match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            return {};
        return reinterpret_cast<const char*>(file);
    }

    std::vector<Handle<TTF_Font>> faces;
    std::unordered_map<char32_t, float> advances;
};

/// Coverage at the fine size.
struct Ink {
    int width;
    int height;
    std::vector<std::uint8_t> levels = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    std::uint8_t& At(int x, int y) { return levels[y * width + x]; }
};

/// Stamps a disc on every point of the letter's edge. The ink has a blank border wider than `radius`.
void Fatten(Ink& ink, int radius) {
    Ink thin = ink;
    const auto isSolid = [&](int x, int y) { return thin.At(x, y) == 255; };
    for (int y = radius; y < ink.height - radius; ++y)
        for (int x = radius; x < ink.width - radius; ++x) {
            const std::uint8_t level = thin.At(x, y);
            if (level == 0 || (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)))
                continue;
            for (int row = -radius; row <= radius; ++row) {
                const int reach = static_cast<int>(std::sqrt(radius * radius + radius / 2 - row * row));
                std::for_each_n(&ink.At(x - reach, y + row), 2 * reach + 1,
                                [level](auto& at) { at = std::max(at, level); });
            }
        }
}

}  // namespace

float AdvanceOf(char32_t character, bool bold) {
    return Typeface::Get().Advance(character) + (bold ? 1.5f * boldness : 0);
}

GlyphImage RasterizeGlyph(const GlyphRequest& request) {
    constexpr int fine = GlyphRequest::fineness;
    char32_t character = request.character;
    TTF_Font* face = Typeface::Get().FaceFor(character, std::max(request.size, 1));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics32(face, character, &minX, &maxX, &minY, &maxY, nullptr);
    const Handle<SDL_Surface> drawn(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!drawn || maxX <= minX || maxY <= minY)
        return {};

    const auto pixelOf = [](int finePixel) { return static_cast<int>(std::floor(finePixel / float(fine))); };
    const int fat = request.outline + (request.bold ? std::max<int>(std::lround(request.size * boldness), 1) : 0);
    const int border = fat + 1;
    GlyphImage image{{0, 0}, pixelOf(minX + request.shift - border), pixelOf(-maxY - border)};
    image.bitmap =
        Bitmap(pixelOf(maxX + request.shift + border) + 1 - image.left, pixelOf(border - minY) + 1 - image.top);

    // The surface holds a whole line; this is where the pen stands in it.
    const int penX = std::max(-minX, 0);
    const int penY = std::max(TTF_FontAscent(face), maxY);
    Ink ink{image.bitmap.Width() * fine, image.bitmap.Height() * fine};
    for (int y = -maxY; y < std::min(-minY, drawn->h - penY); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(drawn->pixels) + (y + penY) * (drawn->pitch / 4);
        for (int x = minX; x < std::min(maxX, drawn->w - penX); ++x)
            ink.At(x + request.shift - image.left * fine, y - image.top * fine) = row[x + penX] >> 24;
    }
    if (fat > 0)
        Fatten(ink, fat);

    for (int y = 0; y < image.bitmap.Height(); ++y)
        for (int x = 0; x < image.bitmap.Width(); ++x) {
            int sum = 0;
            for (int i = 0; i < fine * fine; ++i)
                sum += ink.At(x * fine + i % fine, y * fine + i / fine);
            image.bitmap.Row(y)[x].fill(sum / (fine * fine));
        }
    return image;
}

}  // namespace quarn

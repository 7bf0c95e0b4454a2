// Pixels on their way into a texture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quarn {

struct Bitmap {
    /// Red, green, blue and alpha; the colours are already multiplied by the alpha.
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// White that covers this share of the pixel.
    static Pixel White(float coverage) {
        const auto level = static_cast<std::uint8_t>(coverage * 255 + 0.5f);
        return {level, level, level, level};
    }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace quarn

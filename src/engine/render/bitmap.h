// A picture in memory, and its PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

namespace quarn {

class Bitmap {
public:
    /// Red, green, blue, alpha.
    using Bytes = std::array<std::uint8_t, 4>;

    /// Transparent black.
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    /// Both throw `std::runtime_error`.
    static Bitmap Load(const std::string& path);
    void SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    /// From the top left.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Bytes* Row(int y) { return &pixels[std::size_t(y) * width]; }
    const Bytes* Row(int y) const { return &pixels[std::size_t(y) * width]; }

private:
    int width;
    int height;
    std::vector<Bytes> pixels;
};

}  // namespace quarn

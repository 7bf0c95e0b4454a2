// Makes the pixels of pictures and of rounded corners at the size at which they are drawn. Colours come out
// multiplied by their alpha.
#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"

namespace quarn {

/// Lengths are in pixels.
struct PictureRequest {
    std::string path;  ///< Inside the content folder.
    int width = 0;
    int height = 0;
    ImageFit fit = ImageFit::Contain;
    int radius = 0;
    bool grey = false;

    auto operator<=>(const PictureRequest&) const = default;
};

/// Smaller than asked along one side when the picture keeps its shape. Throws `std::runtime_error`.
Bitmap RasterizePicture(const PictureRequest& request);

/// The top left corner of a plate, in white. Mirrored and drawn out, it makes a plate of any size.
struct CornerRequest {
    int radius = 0;
    int rim = 0;
    int blur = 0;

    /// How far the corner reaches out of the plate and into it.
    int Outside() const { return blur + 1; }
    int Inside() const { return (radius > rim ? radius : rim) + blur + 1; }

    auto operator<=>(const CornerRequest&) const = default;
};

Bitmap RasterizeCorner(const CornerRequest& request);

/// How light a colour looks, in the range of its channels.
inline float Lightness(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
}

}  // namespace quarn

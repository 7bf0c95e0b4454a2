#include "engine/ui/raster.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/content/content.h"
#include "harness/temp_folder.h"

namespace quarn {
namespace {

/// A drawing whose frame does not start at the origin, with a patch of its own colour at each corner and one off the
/// middle, so that a cut in the wrong place or at the wrong scale shows.
std::string Drawing(const std::string& frame) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>
      <rect x="10" y="20" width="200" height="100" fill="#203040"/>
      <rect x="10" y="20" width="40" height="30" fill="#FF0000"/>
      <rect x="170" y="20" width="40" height="30" fill="#00FF00"/>
      <rect x="10" y="90" width="40" height="30" fill="#0000FF"/>
      <rect x="170" y="90" width="40" height="30" fill="#FFFF00"/>
      <circle cx="125" cy="75" r="17" fill="#FFFFFF" stroke="#000000" stroke-width="3"/>
    </svg>)",
                       frame);
}

int WorstDifference(const Bitmap& cut, const Bitmap& whole, glm::ivec2 start) {
    int worst = 0;
    for (int y = 0; y < cut.Height(); ++y)
        for (int x = 0; x < cut.Width(); ++x)
            for (int channel = 0; channel < 4; ++channel)
                worst =
                    std::max(worst, std::abs(cut.Row(y)[x][channel] - whole.Row(start.y + y)[start.x + x][channel]));
    return worst;
}

// A cover drawn straight at its size must be the middle of the whole drawing drawn large enough to cover the room.
TEST(Rasterizing, ACoveredDrawingIsTheMiddleOfTheWholeDrawing) {
    const TempFolder folder;
    const Content content(folder.path);
    for (const char* frame : {R"(width="200" height="100" viewBox="10 20 200 100")", R"(viewBox="10,20,200,100")",
                              R"(width="200px" height="100px")"}) {
        std::ofstream(folder.path + "/drawing.svg") << Drawing(frame);
        // Rooms wider and narrower than the drawing, one of them large.
        for (auto [width, height] : {std::pair{80, 90}, {300, 60}, {1500, 300}, {57, 31}}) {
            SCOPED_TRACE(fmt::format("{} in {}x{}", frame, width, height));
            const Bitmap cut = RasterizePicture({"drawing.svg", width, height, ImageFit::Cover});
            ASSERT_EQ(cut.Width(), width);
            ASSERT_EQ(cut.Height(), height);

            const bool byWidth = width / 200.0f > height / 100.0f;
            const float scale = byWidth ? (width + 2) / 200.0f : (height + 2) / 100.0f;
            const glm::ivec2 size(std::ceil(200 * scale), std::ceil(100 * scale));
            const Bitmap whole = RasterizePicture({"drawing.svg", size.x, size.y, ImageFit::Contain});
            ASSERT_EQ(whole.Width(), size.x);
            ASSERT_EQ(whole.Height(), size.y);
            // The rasteriser takes five samples down each pixel, and an edge that lies on one may fall to either side.
            EXPECT_LE(WorstDifference(cut, whole, (size - glm::ivec2(width, height)) / 2), 255 / 5 + 1);
        }
    }
}

TEST(Rasterizing, ADrawingThatDoesNotTellItsSizeStillCoversItsRoom) {
    const TempFolder folder;
    const Content content(folder.path);
    std::ofstream(folder.path + "/drawing.svg") << Drawing(R"(width="100%")");
    for (const ImageFit fit : {ImageFit::Cover, ImageFit::Stretch}) {
        const Bitmap covered = RasterizePicture({"drawing.svg", 50, 40, fit});
        EXPECT_EQ(covered.Width(), 50);
        EXPECT_EQ(covered.Height(), 40);
    }
}

}  // namespace
}  // namespace quarn

#include "engine/ui/atlas.h"

#include "engine/platform/window.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using Packing = EngineTest;

bool Overlap(const Patch& a, const Patch& b) {
    const auto apart = [](float start, float size, float otherStart, float otherSize) {
        return start + size <= otherStart || otherStart + otherSize <= start;
    };
    return !apart(a.corner.x, a.size.x, b.corner.x, b.size.x) && !apart(a.corner.y, a.size.y, b.corner.y, b.size.y);
}

// Emptying the page makes all that it held anew, a whole screen of glyphs and pictures at once.
TEST_F(Packing, FillsATallerShelfBeforeItEmptiesThePage) {
    const Window window({.offscreen = true});
    Atlas atlas;
    const auto picture = [](int width, int height) {
        return PictureRequest{
            .path = "icons/currency/gold.svg", .width = width, .height = height, .fit = ImageFit::Stretch};
    };
    // A tall picture's shelf has room to spare when short ones have filled every row below it.
    const Patch tall = atlas.Get(picture(100, 150));
    std::vector<Patch> placed{tall};
    bool isFull = false;
    // All of these are small enough for the page, so the first that is not on it came when the page was full.
    for (int width = 200; width < 1000 && !isFull; ++width) {
        const Patch patch = atlas.Get(picture(width, 20));
        isFull = patch.texture != tall.texture;
        if (!isFull)
            placed.push_back(patch);
    }

    ASSERT_TRUE(isFull);
    const auto besideTall = std::ranges::count_if(placed, [&](const Patch& p) { return p.corner.y == tall.corner.y; });
    EXPECT_GT(besideTall, 1);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            ASSERT_FALSE(Overlap(placed[i], placed[j])) << placed[i].size.x << " and " << placed[j].size.x;
}

}  // namespace
}  // namespace quarn

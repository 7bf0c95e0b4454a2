/*
 * Takes offscreen screenshots of a canvas to check what is painted, how pictures are kept between
 * frames and how a bad one is reported. One test compares single points with expected colours, and
 * two compare a later screenshot with the first from the same window, so that pictures dropped and
 * made again must come out identical. The last counts logged errors instead of looking at pixels.
 */
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "support/pointer_test.h"

namespace quarn {
namespace {

using Painting = PointerTest;

TEST_F(Painting, PutsEachWidgetOnItsPixels) {
    LoadCanvas(R"(
        <Panel color="#0000FF"/>
        <object anchor="top-left" size="100"><Panel color="#FF0000" radius="30" rim="4" rimColor="#00FF00"/></object>
        <object anchor="top-left" at="100 0" size="100"><Image bar="true" fillAmount="0.5"/></object>
        <object anchor="top-left" at="200 0" size="100"><Opacity alpha="0.5"/><Panel color="#FF0000"/></object>
        <object anchor="top-left" at="300 0" size="100 50"><ScrollView/><object size="* 200"><Panel/></object></object>
        <object anchor="top-left" at="400 0" size="100"><Text value="■" fontSize="60" color="#00FF00"/></object>
        <object anchor="top-left" at="500 0" size="200 100">
          <Image sprite="icons/currency/gold.svg" color="#000000"/>
        </object>)");
    // Twice the canvas size, so points are doubled when read and a half point can name the last
    // pixel before an edge.
    Display::Current().SetSize(2560, 1440);
    const Bitmap shot = Window({.offscreen = true}).Screenshot();

    const Vec3 red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    // (3, 3) lies outside the corner's radius of 30, about 38 from its centre. The bar is half
    // full and ends at 150, so 149.5 is white and 150 is not. The scroll view cuts its panel off
    // at 50 in the same way. The sprite keeps its shape inside the wide box, which leaves 540
    // blue.
    const std::pair<Vec2, Vec3> points[] = {
        {{50, 50}, red},         {{50, 2}, green},  {{3, 3}, blue},
        {{149.5f, 50}, Vec3(1)}, {{150, 50}, blue}, {{250, 50}, (red + blue) / 2.0f},
        {{350, 49.5f}, Vec3(1)}, {{350, 50}, blue}, {{450, 50}, green},
        {{600, 50}, Vec3(0)},    {{540, 50}, blue},
    };
    for (const auto& [point, expected] : points) {
        const Color found = shot.Pixel(point.x * 2, point.y * 2);
        EXPECT_LT(glm::distance(Vec3(found.r, found.g, found.b), expected), 0.02f) << point.x << " " << point.y;
    }
}

TEST_F(Painting, LooksTheSameAfterMorePicturesThanItCanKeep) {
    LoadCanvas(R"(
        <Panel color="#0000FF"/>
        <object anchor="top-left" size="300 100"><Panel radius="30"/><Text value="Quarn" color="#000000"/></object>
        <object anchor="top-left" at="300 0" size="100"><Image sprite="icons/currency/gold.svg"/></object>
        <object anchor="top-left" at="400 0" size="300"><Image sprite="icons/currency/gold.svg"/></object>
        <object name="Growing" anchor="bottom-right" size="8"><Image sprite="icons/currency/gold.svg"/></object>)");
    Display::Current().SetQualityLevel(Display::lowQuality);
    Window window({.offscreen = true});
    const Bitmap first = window.Screenshot();
    // The small sizes fill the shared page, and the large ones pile up beside it.
    for (int size = 100; size < 400; size += size < 195 ? 1 : 3) {
        Get<Rect>("Growing").SetSize(Vec2(size));
        const Bitmap shot = window.Screenshot();
        // Only the top 300 rows are compared. They hold what must not change, while the growing
        // picture lies beneath them.
        ASSERT_TRUE(std::equal(shot.Row(0), shot.Row(300), first.Row(0))) << size;
    }
}

TEST_F(Painting, DrawsALargePictureAgainAfterLettingItGo) {
    LoadCanvas(R"(
        <Panel color="#0000FF"/>
        <object name="Large" anchor="top-left" size="600"><Image sprite="icons/currency/gold.svg"/></object>)");
    Window window({.offscreen = true});
    const Bitmap first = window.Screenshot();
    Find("Large").SetActive(false);
    // Long enough for the picture's own texture to be let go.
    for (int frame = 0; frame < 700; ++frame)
        window.Present();
    Find("Large").SetActive(true);
    const Bitmap again = window.Screenshot();
    // The row at the full height is one past the last, which makes it the end of the whole
    // picture.
    EXPECT_TRUE(std::equal(again.Row(0), again.Row(again.Height()), first.Row(0)));
}

TEST_F(Painting, ReportsAnUnreadablePictureOnce) {
    LoadCanvas("<object name='Icon' size='64'><Image/></object>");
    Get<Image>("Icon").sprite.path = "game.xml";
    // Has to be there before the first Present, which is when the picture is first needed.
    const LogRecorder errors(LogLevel::Error);
    Window window({.offscreen = true});
    window.Present();
    // The second frame needs the same picture again and must not add another line.
    window.Present();
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("game.xml")));
}

}  // namespace
}  // namespace quarn

/*
 * Renders small scenes offscreen and compares the colours of chosen pixels with what the scene
 * should give. Show sizes the display, loads the objects behind a fixed orthographic camera, runs
 * the scene and stores a screenshot, which ColorAt then reads. The camera's scale is fixed, so a
 * pixel position can be worked out by hand from a scene position. A quality level must be set
 * before Show, since the picture is taken there.
 */
#include <fmt/format.h>

#include <set>

#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

class PictureTest : public EngineTest {
protected:
    void Show(const std::string& objects, int width = 1280, int height = 720) {
        Display::Current().SetSize(width, height);
        // The view is 7.2 units tall, so at 720 pixels one unit covers 100 pixels and the origin
        // lands on (640, 360).
        LoadScene(R"(<object position="0 0 10" lookAt="0 0 0">
                       <Camera orthographic="true" orthographicHalfHeight="3.6" clear="color" background="#000080"/>
                     </object>)" +
                  objects);
        RunFrames();
        picture = window.Screenshot();
    }

    std::string ColorAt(int x, int y) {
        const auto [r, g, b, a] = picture.Row(y)[x];
        return fmt::format("#{:02X}{:02X}{:02X}", r, g, b);
    }

    Window window{{.offscreen = true}};
    Bitmap picture{1, 1};
};

TEST_F(PictureTest, ShowsTheNearestSolidTheRightWayUpAtEveryQualityAndSize) {
    for (int level : {1, 2, 3})
        for (int scale : {1, 2}) {
            Display::Current().SetQualityLevel(level);
            // Both centres land on (840, 160) at scale 1, 200 pixels right of the middle and 200
            // above it. Red is nearer but comes first in the scene, so painting in scene order
            // alone would hide it. The negative scale mirrors the green solid, which must still be
            // drawn.
            Show(R"(<object position="2 2 1"><Solid color="#FF0000" glow="1"/></object>
                    <object position="2 2 -2" scale="-2 2 2"><Solid color="#00FF00" glow="1"/></object>)",
                 1280 * scale, 720 * scale);
            SCOPED_TRACE(fmt::format("level {} at scale {}", level, scale));
            EXPECT_EQ(ColorAt(840 * scale, 160 * scale), "#FF0000");
            EXPECT_EQ(ColorAt(920 * scale, 160 * scale), "#00FF00");
            // Row 560 mirrors row 160 about the middle, so an upside-down picture would show red
            // here.
            EXPECT_EQ(ColorAt(840 * scale, 560 * scale), "#000080");
        }
}

TEST_F(PictureTest, AParticlePaintsOverOrAddsToWhatIsBehindIt) {
    // Added to the background, #FF0000 and #000080 make #FF0080.
    for (auto [additive, color] : {std::pair{0, "#FF0000"}, {1, "#FF0080"}}) {
        Show(fmt::format(
            R"(<object><Particles burst="1" look="puff" size="2" color="#FF0000" additive="{}"/></object>)", additive));
        for (auto [x, y] : {std::pair{600, 360}, {680, 360}, {640, 320}, {640, 400}})
            EXPECT_EQ(ColorAt(x, y), color) << x << " " << y;
        // Inside the particle's 200-pixel square but about 127 pixels from its centre, so a round
        // puff leaves the background here.
        EXPECT_EQ(ColorAt(550, 270), "#000080");
    }
}

TEST_F(PictureTest, AModelViewLiesBetweenItsPanelsAndOnlyItsCameraSeesItsModel) {
    Show(R"(<object><Canvas/>
              <object anchor="top-left" size="200">
                <Panel color="#FFFFFF"/>
                <object size="200">
                  <ModelView/>
                  <object position="0 0 5" lookAt="0 0 0"><Camera orthographic="true" orthographicHalfHeight="1"/></object>
                  <object><Solid color="#FF0000" glow="1"/></object>
                </object>
                <object size="20"><Panel color="#00FF00"/></object>
              </object>
            </object>
            <object position=".8 .8 0"><Solid size=".4" color="#FFFF00" glow="1"/></object>)");
    EXPECT_EQ(ColorAt(100, 100), "#00FF00");
    EXPECT_EQ(ColorAt(70, 70), "#FF0000");
    // The yellow solid at (.8, .8) would land exactly here if the model's camera saw it, as that
    // view also has 100 pixels to a unit.
    EXPECT_EQ(ColorAt(180, 20), "#FFFFFF");
    // The model stands at the origin too, so the main camera would show red here if it saw it.
    EXPECT_EQ(ColorAt(640, 360), "#000080");
    EXPECT_EQ(ColorAt(720, 280), "#FFFF00");
}

TEST_F(PictureTest, AModelViewHasSoftEdgesAtHighQualityOnly) {
    for (auto [level, isSoft] : {std::pair{Display::lowQuality, false}, {Display::highQuality, true}}) {
        Display::Current().SetQualityLevel(level);
        Show(R"(<object><Canvas/>
                  <object anchor="fill"><Panel color="#FFFFFF"/></object>
                  <object anchor="top-left" size="200">
                    <ModelView/>
                    <object position="0 0 5" lookAt="0 0 0"><Camera orthographic="true" orthographicHalfHeight="1"/></object>
                    <object rotation="0 0 20"><Solid color="#FF0000" glow="1"/></object>
                  </object>
                </object>)");
        std::set<std::string> colors;
        // The row crosses two slanted edges of the turned solid. Hard edges give just red and
        // white, while soft ones add blends of the two.
        for (int x = 0; x < 300; ++x)
            colors.insert(ColorAt(x, 50));
        EXPECT_THAT(colors, testing::IsSupersetOf({"#FF0000", "#FFFFFF"}));
        EXPECT_EQ(colors.size() > 2, isSoft) << level;
    }
}

}  // namespace
}  // namespace quarn

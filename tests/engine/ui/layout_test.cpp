/*
 * Checks where rectangles end up in screen pixels, how rows, columns and grids share out room, and
 * how text breaks and shrinks. PixelsOf gives left, top, width and height, mostly on a canvas of
 * 1280 by 720. Layout answers at once after a change of size, text or activity, but a destroyed
 * object gives up its place only when the frame has ended.
 */
#include "engine/platform/display.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/shaped_text.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "support/pointer_test.h"

namespace quarn {
namespace {

using Layouts = PointerTest;
using Pixels = std::array<int, 4>;

TEST_F(Layouts, PlaceARectangleByItsFields) {
    // Margins go left, top, right, bottom, so fill gives 1280 - 1 - 3 = 1276 by 720 - 2 - 4 = 714
    // and ignores the size. A pivot of 0 turns the box about its top left corner at (540, 310),
    // which swings it to the left. The pivot does not move a box that is not turned.
    const std::pair<std::string, Pixels> cases[] = {
        {R"(size="200 100")", {540, 310, 200, 100}},
        {R"(anchor="top-left" at="24 16" size="240 64")", {24, 16, 240, 64}},
        {R"(anchor="bottom-right" at="-24 -16" size="240 64")", {1016, 640, 240, 64}},
        {R"(anchor="fill" size="10" margin="1 2 3 4")", {1, 2, 1276, 714}},
        {R"(anchor="bottom" size="* 72" margin="16 8")", {16, 640, 1248, 72}},
        {R"(anchor="right" size="25% *")", {960, 0, 320, 720}},
        {R"(size="200 100" scale="2" position="10 0 0")", {450, 260, 400, 200}},
        {R"(size="200 100" rotation="0 0 90" pivot="0")", {440, 310, 100, 200}},
    };
    for (const auto& [fields, expected] : cases) {
        // PlainGroup has no measures and passes the whole canvas on to its child.
        LoadCanvas(R"(<object name="PlainGroup"><object name="A" )" + fields + "/></object>");
        EXPECT_EQ(PixelsOf("A"), expected) << fields;
    }
}

TEST_F(Layouts, RefuseBadMeasuresByTheirWord) {
    for (std::string fields : {R"(size="wide 3")", R"(size="-4")", R"(margin="1 2 3")", R"(anchor="middle")"})
        EXPECT_THROW(LoadCanvas("<object " + fields + "/>"), ContentError) << fields;
}

TEST_F(Layouts, ScaleAndWidenWithTheWindow) {
    LoadCanvas(R"(<object name="A" anchor="bottom-right" size="100 50"/>)");
    Display::Current().SetSize(2400, 1080);
    // The canvas grows by the smaller of the two ratios to 1280 by 720: here 1080 / 720 = 1.5, and
    // below 1024 / 1280 = 0.8.
    EXPECT_EQ(PixelsOf("A"), (Pixels{2250, 1005, 150, 75}));
    Display::Current().SetSize(1024, 768);
    EXPECT_EQ(PixelsOf("A"), (Pixels{944, 728, 80, 40}));

    // This sets the middle of the rectangle in screen pixels, so its left edge is 100 - 40 = 60.
    Rect::Of(Find("A")).SetScreenPosition({100, 200});
    EXPECT_EQ(PixelsOf("A"), (Pixels{60, 180, 80, 40}));
}

TEST_F(Layouts, ShareARowAndCloseItsGaps) {
    LoadCanvas(R"(
        <object name="Row" anchor="top-left" size="440 60"><Row gap="10" padding="10"/>
          <object name="Fixed" size="100 20"/>
          <object name="One" grow="1"/>
          <object name="Badge" floating="true" anchor="top-right" size="8"/>
          <object name="Two" grow="2" size="auto 10" anchor="bottom"/>
        </object>)");
    // Of 440, padding takes 20, two gaps 20 and Fixed 100, which leaves 300 to share as 1 to 2.
    // Badge floats, so it takes neither room nor a gap.
    EXPECT_EQ(PixelsOf("Fixed"), (Pixels{10, 20, 100, 20}));
    EXPECT_EQ(PixelsOf("One"), (Pixels{120, 10, 100, 40}));
    EXPECT_EQ(PixelsOf("Two"), (Pixels{230, 40, 200, 10}));
    EXPECT_EQ(PixelsOf("Badge"), (Pixels{432, 0, 8, 8}));

    Find("Fixed").BringToFront();
    // Coming to the front means going last in the row: 10 + 100 + 10 + 200 + 10 = 330.
    EXPECT_EQ(PixelsOf("Fixed")[0], 330);
    Find("Two").SetActive(false);
    EXPECT_EQ(PixelsOf("One")[2], 310);
    Find("Fixed").Destroy();
    RunFrames();
    EXPECT_EQ(PixelsOf("One")[2], 420);

    // A change made while the row is hidden counts too.
    Find("Row").SetActive(false);
    Find("Two").SetActive(true);
    Find("Row").SetActive(true);
    // One and Two share 420 - 10 = 410 as 1 to 2, and 136.67 rounds to 137.
    EXPECT_EQ(PixelsOf("One")[2], 137);
}

TEST_F(Layouts, FitAroundATextAsItChanges) {
    LoadCanvas(R"(
        <object name="Dialog" anchor="top" size="300 fit"><Column padding="10"/>
          <object><Row/><object name="Words" grow="1"><Text value="Short" fontSize="20"/></object></object>
          <object name="Below" size="50"/>
        </object>)");
    // Padding of 20, a line of 25 and 50 for Below. The longer text takes two lines, which adds
    // 25.
    EXPECT_EQ(PixelsOf("Dialog")[3], 95);
    Get<Text>("Words").SetValue("This is too long for one line of the dialog");
    EXPECT_EQ(PixelsOf("Dialog")[3], 120);
    EXPECT_EQ(PixelsOf("Below")[1], 60);
}

TEST_F(Layouts, DrawOnlyTheCardsInView) {
    LoadCanvas(R"(
        <object name="Card" active="false"><Image bar="true"/></object>
        <object anchor="top-left" size="340 300"><ScrollView bar="false"/>
          <object name="Cards"><Grid cell="100" gap="10"/></object>
        </object>)");
    for (int i = 0; i < 100; ++i)
        engine->world.Copy(Find("Card"), &Find("Cards")).name = "Card" + std::to_string(i);

    // Three columns take 320 of 340, and the 10 left over on either side centres them. Card4 is
    // the second in the second row.
    EXPECT_EQ(PixelsOf("Card4"), (Pixels{120, 110, 100, 100}));
    EXPECT_EQ(PixelsOf("Cards")[3], 34 * 110 - 10);
    DrawList list;
    BuildDrawList(list);
    // Rows start at 0, 110 and 220 in a view of 300, so nine cards show and the other 91 must add
    // no steps.
    EXPECT_THAT(list.Steps().size(), testing::AllOf(testing::Ge(9u), testing::Le(12u)));
}

/// The characters, with a bar where the line changes.
std::string Lines(const ShapedText& text) {
    std::u32string lines;
    // The last glyph stands for no character and is left out. Adding to i, not taking from the
    // size, keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 1 < text.glyphs.size(); ++i)
        lines += (i > 0 && text.glyphs[i].pen.y != text.glyphs[i - 1].pen.y ? U"|" : U"") +
                 std::u32string(1, text.glyphs[i].character);
    return EncodeUtf8(lines);
}

TEST(Texts, WrapThenShrinkThenEndInAnEllipsis) {
    const TextStyle style{.fontSize = 20};
    const auto widthOf = [&](std::u32string_view words) { return ShapeText(words, style, 1e6).size.x; };

    // The space after "two" stays on its line although the width has no room for it.
    EXPECT_EQ(Lines(ShapeText(U"one two three\n안녕", style, widthOf(U"one two"))), "one two |three\n|안녕");
    EXPECT_EQ(Lines(ShapeText(U"00000", style, widthOf(U"00"))), "00|00|0");

    const ShapedText shrunk = ShapeToFit(U"00000", style, {widthOf(U"0000"), 100}, 10);
    EXPECT_EQ(Lines(shrunk), "00000");
    // Five zeros in the width of four need 20 * 4 / 5 = 16.
    EXPECT_NEAR(shrunk.fontSize, 16, 1);
    // The smallest size allowed equals the style's own, so the text cannot shrink and has to be
    // cut.
    EXPECT_EQ(Lines(ShapeToFit(U"000000000", style, {widthOf(U"000…"), 24}, 20)), "000…");
}

}  // namespace
}  // namespace quarn

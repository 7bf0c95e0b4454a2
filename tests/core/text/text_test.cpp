/*
 * Checks how numbers and translated texts reach the player. The plain formatters are tested alone,
 * then the labels that LanguageManager builds from them, then the way built-in texts, languages
 * listed on the manager and text sheets combine into the table for the current language. UI labels
 * and drop-down choices are followed through a change of language, with a frame run before they
 * are read again.
 */
#include <climits>
#include <cmath>

#include "core/core_types.h"
#include "core/text/default_locale.h"
#include "core/text/language_manager.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using L = LanguageManager;

TEST(NumberText, RoundsHalvesAwayFromZeroAndGroups) {
    // A negative number that rounds to zero loses its sign, "#" places appear only when needed,
    // and an empty format gives the plain digits without grouping.
    const std::tuple<double, const char*, const char*> cases[] = {{1234567, "N0", "1,234,567"},
                                                                  {999.5, "N0", "1,000"},
                                                                  {-2.5, "N0", "-3"},
                                                                  {-0.4, "N0", "0"},
                                                                  {-123456, "N0", "-123,456"},
                                                                  {37.5, "N2", "37.50"},
                                                                  {1234.005, "N2", "1,234.01"},
                                                                  {9.96, "0.0", "10.0"},
                                                                  {7, "00", "07"},
                                                                  {2.5, "0.##", "2.5"},
                                                                  {100, "0.##", "100"},
                                                                  {1234.5, "", "1234.5"},
                                                                  {NAN, "N2", "NaN"}};
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(NumberText(value, format), text) << value << " as " << format;

    // 0.45f is really 0.44999998..., which would round to 0.4 if it were simply widened to double;
    // a float must be rounded as the decimal it is written as.
    EXPECT_EQ(NumberText(0.45f, "0.0"), "0.5");
    // INT_MIN has no positive counterpart in an int, so negating it before grouping the digits
    // would overflow.
    EXPECT_EQ(N0(INT_MIN), "-2,147,483,648");
    EXPECT_THROW(NumberText(1, "X4"), std::invalid_argument);
}

TEST(FormatText, DoesNotLookInsideTheValues) {
    // The template is read once: the "{1}" brought in by the first value is not filled in again.
    // Indexes without a value, names and a lone brace stay as they are.
    EXPECT_EQ(FormatText("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
}

class Languages : public EngineTest {
protected:
    Languages() { RegisterCoreTypes(); }
};

TEST_F(Languages, BuildLabelledNumbers) {
    LoadScene(R"(<object><LanguageManager/></object>)");

    // 12.5 percent is a half and goes away from zero, to 13.
    EXPECT_EQ(L::FormatNumber(0.125f, true), "13%");
    EXPECT_EQ(L::FormatInfo(GameText::TITLE_LEVEL_UP_PRICE, 1500), "Level Up Price1,500");
    EXPECT_EQ(L::FormatAttribute(GameText::TITLE_ATTRIBUTE_PATK, 120, 15), "P.Atk: 120+15");
    EXPECT_EQ(L::FormatAttribute(GameText::TITLE_ATTRIBUTE_HP, 10, 0), "Hp: 10");
    EXPECT_EQ(L::FormatBonus(INT_MIN), "-2,147,483,648");
    EXPECT_EQ(L::FormatBonus(NAN), "");
    // The replacement contains its own placeholder, so replacing until none is left would not end;
    // one pass gives back the same text.
    EXPECT_EQ(L::ReplaceFormat("NAME", "{NAME}", "{NAME} {{NAME}}"), "{NAME} {{NAME}}");
    EXPECT_EQ(L::ReplaceFormatAsFormatBonus("X", -0.05f, "a {X} b {X}", true), "a -5% b -5%");
}

TEST_F(Languages, GiveEveryErrorDialogAText) {
    LoadScene(R"(<object><LanguageManager/></object>)");
    // The codes are plain strings, so the compiler cannot notice one that has no text.
    for (const char* code :
         {"ERROR_NETWORK", "ERROR_INVALID_ACHIEVEMENT_DATA", "ERROR_ACHIEVEMENT_UNDONE", "ERROR_ACHIEVEMENT_EARNED"})
        EXPECT_NE(L::GetText(code), "") << code;
}

TEST_F(Languages, TranslateOnlyKnownKeysAndTheLaterOfTwoWins) {
    // The two entries share a key, and the later one replaces the earlier whole instead of merging
    // with it: the sell title falls back to the built-in "Sell", not to "Earlier". A key with no
    // built-in text is dropped.
    LoadScene(R"(<object name="L"><LanguageManager><languageList>
        <language languageKey="ENG"><dataList><row key="TEXT_TITLE_SELL" value="Earlier"/></dataList></language>
        <language languageKey="ENG">
          <dataList><row key="TEXT_TITLE_LEVEL" value="Lv"/><row key="TEXT_NEW" value="New"/></dataList>
        </language>
      </languageList></LanguageManager></object>)");

    EXPECT_EQ(L::GetText(GameText::TITLE_LEVEL), "Lv");
    EXPECT_EQ(L::GetText(GameText::TITLE_SELL), "Sell");
    EXPECT_FALSE(L::Texts().contains("TEXT_NEW"));

    // No such language is listed, so the request leaves the current one in place.
    Get<L>("L").ChangeLanguage("FRA");
    EXPECT_EQ(L::CurrentLanguageKey(), "ENG");
}

TEST_F(Languages, LabelsAndChoicesFollowAChangeOfLanguage) {
    // The second sheet has no ENG text for its key, so after the change the built-in "Sell" has to
    // show through.
    Define(R"(<TextSheet name="a"><texts><text key="TEXT_GO" ENG="Go" KOR="가자"/></texts></TextSheet>
              <TextSheet name="b"><texts><text key="TEXT_TITLE_SELL" KOR="판매"/></texts></TextSheet>)");
    LoadScene(R"(<object name="L"><LanguageManager defaultLanguageKey="KOR"/></object>
      <object><Canvas/>
        <object name="Go"><Text/><UILanguageText dataKey="TEXT_GO"/></object>
        <object name="Plain"><Text/><UILanguageText dataKey="TEXT_NONE" defaultText="As written"/></object>
        <object name="Pick"><DropDown/><UILanguageText optionKeys="TEXT_TITLE_SELL, 2x"/></object>
      </object>)");
    EXPECT_EQ(Get<Text>("Go").Value(), "가자");
    EXPECT_EQ(Get<Text>("Plain").Value(), "As written");
    // An option that is not a known key is shown as written, which lets "2x" stand beside
    // translated choices.
    EXPECT_THAT(Get<DropDown>("Pick").Options(), testing::ElementsAre("판매", "2x"));

    Get<L>("L").ChangeLanguage("ENG");
    RunFrames();
    EXPECT_EQ(Get<Text>("Go").Value(), "Go");
    EXPECT_THAT(Get<DropDown>("Pick").Options(), testing::ElementsAre("Sell", "2x"));
}

TEST_F(Languages, ANewLanguageListsEveryBuiltInKeyOnce) {
    LoadScene(R"(<object name="L"><LanguageManager newLanguageKey="FRA"/></object>)");
    auto& manager = Get<L>("L");
    manager.AddNewLanguage();
    // The second call must find the entry made by the first, not add a duplicate.
    manager.AddNewLanguage();

    ASSERT_EQ(manager.languageList.size(), 1u);
    EXPECT_EQ(manager.languageList[0].dataList.size(), DefaultLocale::Texts().size());
}

}  // namespace
}  // namespace quarn

/*
 * Drives the interface controls by touch, wheel and keys, and checks both what they do and what a
 * reader of the screen would be told. The fixture listens to the shared press event and gathers
 * the names of pressed controls in order. Tests load a small canvas, act on it by name or by
 * position, then look at the controls, at ReachableControls or at ReadableTexts. Positions follow
 * from a canvas of 1280 by 720 with its origin at the top left.
 */
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/inspection.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/pointer_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;

// It is Tracked so that it can own listeners, which fall silent once their owner is gone. The
// press event is shared and outlives a test.
class Controls : public PointerTest, public Tracked {
protected:
    Controls() {
        Control::Pressed().Add(this, [this](Control& control) { pressed.push_back(control.Self().name); });
    }

    // Puts the given attributes into a field with a text and a hint, then taps it, so the field
    // has the focus on return. Next is a second field for tests that move the focus or need
    // something to switch off.
    TextInput& LoadInput(const std::string& fields) {
        LoadCanvas(R"(<object name="Field" size="300 56"><TextInput text="Typed" placeholder="Hint" )" + fields + R"(/>
                        <object name="Typed"><Text/></object><object name="Hint"><Text value="Name"/></object>
                      </object>
                      <object name="Next" anchor="top" size="300 56"><TextInput/></object>)");
        Tap("Field");
        return Get<TextInput>("Field");
    }

    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& control : ReachableControls())
            labels.push_back(control.label);
        return labels;
    }

    std::vector<std::string> pressed;
};

TEST_F(Controls, ATapReachesAButtonUnlessSomethingStopsIt) {
    // Each case lies over the button, and the flag says whether a tap still gets through. A
    // see-through panel stops it, but one faded to nothing does not. The scroll view cuts its tall
    // panel off at 100, well above the button, which starts at 330.
    const std::pair<std::string, bool> cases[] = {
        {"<object><Text value='x'/><Image/></object>", true},
        {"<object><Panel color='#00000080'/></object>", false},
        {"<object><Panel/><Opacity alpha='0'/></object>", true},
        {"<object><Panel/><Opacity takesTaps='false'/></object>", true},
        {"<object><Button interactable='false'/></object>", false},
        {"<object><Canvas order='-1'/><Panel/></object>", true},
        {"<object anchor='top' size='* 100'><ScrollView/><object size='* 900'><Panel/></object></object>", true},
    };
    for (const auto& [over, reaches] : cases) {
        LoadCanvas(
            "<object name='Go' size='200 60'><Button onClick='Go.Deactivate'/><object><Panel/></object></object>" +
            over);
        // The flag counts as 1 or 0 here, since Go is the only control that can be reached.
        EXPECT_EQ(ReachableControls().size(), reaches) << over;
        Tap("Go");
        EXPECT_EQ(Find("Go").IsActive(), !reaches) << over;
        EXPECT_TRUE(IsPointerOverInterface()) << over;
    }
}

TEST_F(Controls, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    LoadCanvas("<object name='Go' anchor='top-left' size='200 60'><Button/></object>");
    Touch(Finger::Down, {100, 30});
    EXPECT_TRUE(Get<Button>("Go").IsPressed());
    Touch(Finger::Up, {400, 30});
    EXPECT_FALSE(Get<Button>("Go").IsPressed());
    EXPECT_THAT(pressed, ElementsAre());

    // It looks smaller while pressed, but still takes a finger at its edge.
    Touch(Finger::Down, {199, 30});
    Touch(Finger::Up, {199, 30});
    EXPECT_THAT(pressed, ElementsAre("Go"));

    Touch(Finger::Down, {100, 30});
    Find("Go").Destroy();
    // The button dies at the end of this frame with the finger still down, so the lift that
    // follows must find nothing to press.
    RunFrames();
    Touch(Finger::Up, {100, 30});
    EXPECT_EQ(pressed.size(), 1u);
    TapAt({100, 30});
    EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(Controls, AListScrollsByDragGlideAndWheelWithoutClicking) {
    std::string rows;
    for (int i = 0; i < 30; ++i)
        rows += "<object name='Row" + std::to_string(i) + "' size='* 100'><Button/></object>";
    LoadCanvas("<object name='View' anchor='top' size='* 400'><ScrollView/><object name='Rows'><Column/>" + rows +
               "</object></object>");
    ScrollView& view = Get<ScrollView>("View");

    Touch(Finger::Down, {50, 350});
    for (int y = 330; y >= 150; y -= 20)
        Touch(Finger::Move, {50, y});
    // The finger went from 350 to 150, and the list follows it exactly.
    EXPECT_FLOAT_EQ(view.Offset(), 200);
    Touch(Finger::Up, {50, 150});
    RunFrames(5);
    const float glided = view.Offset();
    EXPECT_GT(glided, 250);

    // A touch on a gliding list stops it and must not press the row below.
    TapAt({50, 50});
    RunFrames(5);
    EXPECT_EQ(view.Offset(), glided);
    EXPECT_THAT(pressed, ElementsAre());

    // Far more than the list is long, so it stops at its end, 3000 - 400 = 2600. A tap at 350 then
    // hits 2950, in Row29.
    Input::Current().FeedWheel(-100);
    RunFrames();
    TapAt({50, 350});
    EXPECT_THAT(pressed, ElementsAre("Row29"));

    // Pulled past its start it springs back, and it never stays beyond a list that got shorter.
    view.ScrollToStart();
    Touch(Finger::Down, {50, 50});
    Touch(Finger::Up, {50, 250});
    EXPECT_LT(view.Offset(), 0);
    RunSeconds(1);
    EXPECT_EQ(view.Offset(), 0);
    view.SetOffset(2000);
    for (int i = 5; i < 30; ++i)
        Find("Row" + std::to_string(i)).SetActive(false);
    // Five rows of 100 in a view of 400 leave 100 to scroll, and this holds without a frame in
    // between.
    EXPECT_EQ(view.Offset(), 100);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    LoadCanvas(R"(
        <object name="Tabs" size="400 60"><Row/><ToggleGroup/>
          <object name="A" grow="1"><Toggle group="Tabs" isOn="true" onObject="PageA"/></object>
          <object name="B" grow="1"><Toggle group="Tabs" onObject="PageB"/></object>
        </object>
        <object name="PageA"/><object name="PageB"/>)");
    const auto pages = [&] { return std::pair(Find("PageA").IsActive(), Find("PageB").IsActive()); };
    EXPECT_EQ(pages(), std::pair(true, false));
    // The second tap falls on the toggle that is already on and must not turn it off.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("B");
        EXPECT_EQ(pages(), std::pair(false, true));
    }
    Get<ToggleGroup>("Tabs").allowsAllOff = true;
    Tap("B");
    EXPECT_EQ(pages(), std::pair(false, false));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    LoadCanvas("<object name='S' anchor='top-left' size='232 56'><Slider maxValue='10' snapsToWhole='true'/></object>");
    std::vector<float> values;
    Get<Slider>("S").onChange.Add(this, [&](float value) { values.push_back(value); });
    Touch(Finger::Down, {116, 20});
    // Positions 157 and 158 both round to 7, so the second reports nothing.
    Touch(Finger::Move, {157, 20});
    Touch(Finger::Move, {158, 20});
    // The lift counts as a position too, and one far outside is held at the maximum of 10.
    Touch(Finger::Up, {900, 500});
    // With false as its second argument, the new value is set without telling listeners.
    Get<Slider>("S").SetValue(3, false);
    EXPECT_THAT(values, ElementsAre(5, 7, 10));
}

TEST_F(Controls, ADropDownTakesAChoiceOrClosesUnchanged) {
    LoadCanvas(
        "<object name='D' anchor='bottom' size='200 56'><Text/><DropDown options='Low, High' label='self'/></object>");
    Tap("D");
    // While the list is open its options are all that can be reached, not the control beneath.
    ASSERT_THAT(Labels(), ElementsAre("Low", "High"));
    Tap("Option1");
    EXPECT_EQ(Get<DropDown>("D").Value(), 1);
    EXPECT_THAT(Labels(), ElementsAre("High"));

    Tap("D");
    TapAt({5, 5});
    EXPECT_THAT(Labels(), ElementsAre("High"));
    Tap("D");
    PressKey("Escape");
    // Closing the list uses the key up, so nothing else acts on the same press.
    EXPECT_FALSE(Input::Current().KeyWentDown("Escape"));
    EXPECT_THAT(Labels(), ElementsAre("High"));
}

TEST_F(Controls, AFieldKeepsOnlyWhatItsSettingsAllow) {
    // Attributes, what is typed, and what is kept. Broken UTF-8 and control characters are
    // dropped, and the limit counts characters, not bytes: three Hangul syllables take nine bytes.
    // A minus counts only at the start and a point only once. Without a limit of its own a field
    // stops at 4096.
    const std::array<std::string, 3> cases[] = {
        {"", "a\xff\xc3z\n\t!", "az!"},
        {"characterLimit='3'", "안녕하세요", "안녕하"},
        {"characterValidation='Integer'", "-1-2.x3", "-123"},
        {"contentType='Decimal'", "1.5.2", "1.52"},
        {"characterValidation='Alphanumeric'", "a b_1안", "ab1"},
        {"lineType='MultiLine'", "a\r\nb", "a\nb"},
        {"", std::string(100000, 'x'), std::string(4096, 'x')},
    };
    for (const auto& [fields, typed, kept] : cases) {
        TextInput& field = LoadInput(fields);
        Type(typed);
        EXPECT_EQ(field.Value(), kept) << fields;
    }
}

TEST_F(Controls, AFieldIsEditedAtItsCaret) {
    TextInput& field = LoadInput("onSubmit='Next.Deactivate'");
    EXPECT_THAT(ReadableTexts(), ElementsAre("Name"));
    Type("가나다");
    PressKey("Left");
    // The caret stands before the last syllable, so this removes the middle one.
    PressKey("Backspace");
    Input::Current().FeedComposition("하");
    // While a syllable is being composed the key belongs to the composition, so the field's own
    // text stays as it is.
    PressKey("Backspace");
    // The unfinished syllable is shown at the caret but is not yet part of the value.
    EXPECT_THAT(ReadableTexts(), ElementsAre("가하다"));
    EXPECT_EQ(field.Value(), "가다");
    Type("한");
    EXPECT_EQ(field.Value(), "가한다");

    PressKey("Tab");
    Type("there");
    EXPECT_EQ(Get<TextInput>("Next").Value(), "there");
    TapAt({5, 5});
    EXPECT_EQ(TextInput::Focused(), nullptr);
    Tap("Field");
    PressKey("Return");
    EXPECT_FALSE(Find("Next").IsActive());
}

TEST_F(Controls, APasswordCannotBeRead) {
    for (std::string fields : {"contentType='Password'", "inputType='Password'"}) {
        TextInput& field = LoadInput(fields);
        Type("pw");
        Input::Current().FeedComposition("x");
        RunFrames();
        EXPECT_EQ(field.Value(), "pw");
        // Two typed characters and the one being composed are all hidden.
        EXPECT_THAT(ReadableTexts(), ElementsAre("•••"));
        // A field goes by its hint, never by its content, and Next has no hint.
        EXPECT_THAT(Labels(), ElementsAre("Name", ""));
    }
}

TEST_F(Controls, OnlyWhatCanBeSeenIsRead) {
    LoadCanvas(R"(
        <object size="100 40"><Text value="covered"/></object>
        <object size="200 200"><Panel/></object>
        <object name="Broken" anchor="top-left" size="100 40"><Text/></object>
        <object><Opacity alpha="0"/><Text value="faded"/></object>
        <object size="100 40" at="2000 0"><Text value="off the screen"/></object>
        <object anchor="bottom" size="200 50"><ScrollView/>
          <object><Column/>
            <object size="* 60"><Text value="in view"/></object><object size="* 60"><Text value="clipped"/></object>
          </object>
        </object>
        <object><Panel color="#00000080"/></object>)");
    Get<Text>("Broken").SetValue("a\xff");
    // The second row starts at 60, below the view's 50, while the first is cut but still counts.
    // The see-through panel on top hides nothing. A broken byte is read as a question mark.
    EXPECT_THAT(ReadableTexts(), ElementsAre("a?", "in view"));
}

}  // namespace
}  // namespace quarn

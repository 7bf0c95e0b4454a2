/*
 * Checks screens as a player meets them: showing and hiding, the back key, an input dialog,
 * dragging, and a marker that follows an object in the world. Each test loads a small scene, feeds
 * keys or touches or calls a screen directly, and runs frames where the engine has to react.
 * Positions are in pixels of a 1280 by 720 screen.
 */
#include "core/core_types.h"
#include "core/ui_library/ui_follow_world.h"
#include "core/ui_library/ui_history_manager.h"
#include "core/ui_library/ui_input_dialog.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/opacity.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

class Screens : public EngineTest {
protected:
    Screens() { RegisterCoreTypes(); }

    // Names come back in the order they were asked for, joined by spaces, so one string comparison
    // covers both what is showing and what is not.
    std::string ActiveOf(std::initializer_list<const char*> names) {
        std::string active;
        for (const char* name : names)
            if (Find(name).IsActive())
                active += active.empty() ? name : std::string(" ") + name;
        return active;
    }

    void PressBackKey() {
        // The key is released as well as pressed, so that the next call counts as a new press.
        for (bool down : {true, false}) {
            Input::Current().FeedKey("Escape", down);
            RunFrames(2);
        }
    }

    void Touch(TouchChange::Kind kind, Vec2 pixel) {
        Input::Current().FeedTouch(1, kind, pixel);
        RunFrames();
    }
};

TEST_F(Screens, ShowingByCodeOverrulesHideOnAwake) {
    LoadScene(R"(<object name="A"><UIBase hideOnAwake="true"/></object>
                 <object name="B" active="false"><UIBase hideOnAwake="true"/></object>)");
    // B is inactive when loaded and first wakes because of Show, so hiding on awake must not undo
    // the call that woke it.
    Get<UIBase>("B").Show();
    EXPECT_EQ(ActiveOf({"A", "B"}), "B");
}

TEST_F(Screens, AnAnimatorExtensionHidesWithoutDeactivating) {
    LoadScene(R"(<object name="A"><UIBase/><UIAnimatorExtension/><Animator/></object>)");
    RunFrames();
    EXPECT_EQ(Get<Animator>("A").Parameter("Show"), 1);

    Get<UIBase>("A").Hide();
    RunFrames();
    EXPECT_EQ(Get<Animator>("A").Parameter("Show"), 0);
    // With the extension, hiding turns the Show parameter to 0 and leaves the object active, so
    // callers must ask IsVisible, not IsActive.
    EXPECT_FALSE(Get<UIBase>("A").IsVisible());
    EXPECT_TRUE(Find("A").IsActive());
}

TEST_F(Screens, TheBackKeyClosesTheFrontmostThingAndWalksTheHistory) {
    LoadScene(R"(
      <object name="History"><UIHistoryManager defaultEntry="Home" showingObjectsWhenStayAtDefaultEntry="AtHome"
                                               hiddingObjectsWhenStayAtDefaultEntry="Away"/></object>
      <object name="AtHome"/><object name="Away"/>
      <object name="Home" active="false"><UIBase/></object>
      <object name="Dialog"><Canvas order="5"/><BackKey onPress="self.Deactivate"/></object>
      <object name="A" active="false"><UIBase/><BackKey onPress="History.Back"/></object>
      <object name="B" active="false"><UIBase/><BackKey onPress="History.Back"/></object>)");
    auto& history = Get<UIHistoryManager>("History");
    history.Next(&Get<UIBase>("A"));
    // A null screen must not enter the history, or going back from B would need an extra step
    // before A.
    history.Next(nullptr);
    history.Next(&Get<UIBase>("B"));

    // Each state is checked before the key is pressed. The dialog goes first because its canvas is
    // in front, then B and A. Home has no back key of its own, so a further press changes nothing.
    for (const char* expected : {"Dialog B Away", "B Away", "A Away", "Home AtHome", "Home AtHome"}) {
        EXPECT_EQ(ActiveOf({"Dialog", "Home", "A", "B", "AtHome", "Away"}), expected);
        PressBackKey();
    }
}

TEST_F(Screens, ADialogActsWhileItsTextIsStillThereAndTheBackKeyNeverConfirms) {
    LoadScene(R"(<object name="Ask"><Canvas/><BackKey onPress="self.Dismiss"/>
                   <UIInputDialog inputContent="Field" buttonNo="No"/>
                   <object name="Field"><TextInput/></object><object name="No"/></object>)");
    auto& dialog = Get<UIInputDialog>("Ask");
    std::string answer;
    dialog.actionYes = [&] { answer = dialog.InputContent(); };
    dialog.Show();
    dialog.SetInputContent("Ada");
    EXPECT_FALSE(Find("No").IsActive());

    // Only the yes action is set and the No button is hidden, so dismissing has no answer to give:
    // the dialog stays open and the action does not run.
    PressBackKey();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(answer, "");

    dialog.OnClickYes();
    // The action reads the field itself, so it has to run before the dialog clears the text and
    // closes.
    EXPECT_EQ(answer, "Ada");
    EXPECT_EQ(dialog.InputContent(), "");
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(Screens, ADraggedPanelFadesAndStaysOnTheScreen) {
    LoadScene(R"(<object><Canvas/>
        <object name="Note" anchor="center" size="200 100"><Panel/><Opacity/><UIDraggable/></object></object>)");
    RunFrames();
    Touch(TouchChange::Kind::Down, {640, 360});
    Touch(TouchChange::Kind::Move, {540, 400});
    // The centred panel starts with its corner at (540, 310); the finger moved by (-100, 40),
    // which gives (440, 350).
    EXPECT_EQ(Get<Rect>("Note").ScreenBox().min, Vec2(440, 350));
    EXPECT_FLOAT_EQ(Get<Opacity>("Note").alpha, 0.7f);

    Touch(TouchChange::Kind::Move, {5, 715});
    Touch(TouchChange::Kind::Up, {5, 715});
    // The finger alone would put the corner at (-95, 665). It is held at 0 on the left and at 720
    // - 100 = 620 vertically, so the whole panel stays visible.
    EXPECT_EQ(Get<Rect>("Note").ScreenBox().min, Vec2(0, 620));
    EXPECT_EQ(Get<Opacity>("Note").alpha, 1);
}

TEST_F(Screens, AFollowerIsParkedOffTheScreenUntilItHasATarget) {
    LoadScene(R"(<object position="0 0 10" lookAt="0 0 0"><Camera/></object><object name="Hero"/>
      <object><Canvas/>
        <object name="Bar" size="80 10"><Opacity/><UIFollowWorldPosition/><UIFollowWorldObject/></object></object>)");
    // This is read before any frame has run: the bar must be invisible from the start, or it would
    // flash at its laid-out place.
    EXPECT_EQ(Get<Opacity>("Bar").alpha, 0);
    RunFrames();
    EXPECT_FALSE((Box{{0, 0}, {1280, 720}}.Contains(Get<Rect>("Bar").ScreenPosition())));

    Get<UIFollowWorldObject>("Bar").targetObject = &Find("Hero");
    RunFrames();
    // Hero stands at the origin, where the camera looks, so the bar belongs at the centre of the
    // screen.
    EXPECT_LT(glm::distance(Get<Rect>("Bar").ScreenPosition(), Vec2(640, 360)), 0.5f);
    EXPECT_EQ(Get<Opacity>("Bar").alpha, 1);
}

}  // namespace
}  // namespace quarn

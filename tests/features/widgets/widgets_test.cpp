/*
 * Plays the smaller widgets by script: the coupon page, the tutorial, the link and the repeat
 * switch. The tests set up a state by taps or by writing to a widget's fields, act on it, and read
 * the outcome from the screen, the log or the saved preferences. Several of them restart the game
 * in the middle, to tell what was saved from what was only held in memory.
 */
#include <SDL.h>

#include "core/definitions/game_database.h"
#include "core/records/records.h"
#include "core/settings/game_manager.h"
#include "core/text/language_manager.h"
#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "engine/ui/text_input.h"
#include "features/widgets/coupon.h"
#include "features/widgets/url_go.h"
#include "support/game/first_stage.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

using Widgets = GameTest;

TEST_F(Widgets, OnlyTheExactCouponCodeIsAcceptedAndItIsNotRemembered) {
    Play("# include new_guest\ntap Coupon");
    auto& coupon = Get<Coupon>("CouponPage");
    // Korean and Latin letters together, so that the comparison is tried on multi-byte text and on
    // case.
    coupon.couponStr = "선물Gift";
    // The right code comes last, so the refusals are checked while nothing has been accepted yet.
    for (auto [typed, isAccepted] : {std::pair{"", false},
                                     {" 선물Gift", false},
                                     {"선물Gift ", false},
                                     {"선물gift", false},
                                     {"선물", false},
                                     {"선물Gift", true}}) {
        coupon.input->SetValue(typed);
        player->Tap("Check");
        player->Expect(isAccepted ? "쿠폰함을 클릭하세요" : "없는 쿠폰입니다");
        // The two buttons take turns: after a check exactly one of them is active.
        EXPECT_EQ(coupon.couponGoBtn->IsActive(), isAccepted) << "'" << typed << "'";
        EXPECT_EQ(coupon.couponCharkBtn->IsActive(), !isAccepted);
    }

    // Opening the page again must bring back the first hint and hide the button, although the
    // right code was entered before.
    Play("tap Back\ntap Coupon\nuntil 1 쿠폰은 카페에서 확인 할 수 있습니다");
    EXPECT_FALSE(coupon.couponGoBtn->IsActive());
}

TEST_F(Widgets, TheCouponCodeCanBePasted) {
    // The tap on Code comes first, so that the field is the one being typed into when the paste
    // arrives.
    Play("# include new_guest\ntap Coupon\ntap Code");
    // There is no clipboard without a window.
    const Window window({.title = "Quarn", .offscreen = true});
    ASSERT_EQ(SDL_SetClipboardText(Get<Coupon>("CouponPage").couponStr.c_str()), 0);

    // Ctrl+V is built by hand and fed in as if it had come from the keyboard.
    SDL_Event paste{};
    paste.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}};
    FeedInput(paste, Vec2(1));

    Play("wait 0.1\ntap Check\nexpect 쿠폰함을 클릭하세요");
}

TEST_F(Widgets, TheTutorialReturnsUntilItIsEndedAndIsThenSavedAtOnce) {
    // The first restart comes before Got it is tapped, so the tutorial must greet the player
    // again.
    Play(R"(tap Tap to Start
            tap Play as Guest
            until 5 Enter your name
            type Ada
            tap OK
            until 5 Welcome to Quarn
            # restart
            tap Tap to Start
            until 5 Welcome to Quarn
            tap Got it)");
    // A second Preferences object reads the file itself, which shows that the mark has reached the
    // disk and is not just in memory.
    EXPECT_TRUE(Preferences(dataFolder.path + "/preferences.json").Has("튜토리얼"));

    Play("# restart\n# include resume\nwait 0.5");
    EXPECT_FALSE(ScriptedPlayer::CanRead("Welcome to Quarn"));
}

TEST_F(Widgets, TheLinkOpensWebAddressesAndNothingElse) {
    Play("# include new_guest\ntap Coupon");
    for (auto [url, opens] : {std::pair{"https://example.com/a?b=1&c=2", true},
                              {"http://example.com", true},
                              {"file:///etc/passwd", false},
                              {"javascript:alert(1)", false},
                              {"--help", false},
                              {"https://", false},
                              {"http:///etc/passwd", false},
                              {"https://example.com/ --new-window", false},
                              {"https://example.com/\nreboot", false}}) {
        // Fresh for each address, since both log lines are looked for every time.
        const LogRecorder log;
        Get<UrlGo>("CafeLink").url = url;
        player->Tap("CafeLink");
        EXPECT_EQ(log.Has("Opening "), opens) << url;
        EXPECT_EQ(log.Has("Not a web address"), !opens) << url;
    }
}

TEST_F(Widgets, TheRepeatSwitchFightsAStageUntilTheStaminaIsGone) {
    // The button is named after the state it leaves, so tapping RepeatOff switches the repeat on.
    // The next line restarts, so the setting has to survive that.
    Play(std::string("# include new_guest\n") + toFirstStage + "tap RepeatOff");
    Play(std::string("# restart\n# include resume\n") + toFirstStage + "tap Start");

    const int cost = Database().unlockStages.front()->requireStamina;
    const std::string refusal = LanguageManager::GetText("ERROR_NOT_ENOUGH_STAGE_STAMINA");
    int wins = 0;
    // Goes on until the refusal can be read; the limit of 100 ends the loop if it never can.
    for (; wins < 100 && !ScriptedPlayer::CanRead(refusal); ++wins) {
        WinTheBattle(*player);
        // Waits for the countdown to reach zero, and then a little longer, so that either the next
        // battle or the refusal has come.
        Play("until 10 0초 뒤\nwait 1.2");
    }

    // One win could come without any repeat, so there must be more.
    EXPECT_GT(wins, 1);
    // The refusal is right only if what is left does not pay for another battle.
    EXPECT_LT(PlayerStamina::Of(StaminaKind::Stage)->amount, cost);
    Play("tap OK\nwait 10\nexpect Victory");
    EXPECT_FALSE(ScriptedPlayer::CanRead(refusal)) << "it tries only once";
}

TEST_F(Widgets, TheRepeatCanBeSwitchedOffDuringTheBattle) {
    // Waits for the first wave, so that the switch is turned off inside a battle and not before
    // it.
    Play(std::string("# include new_guest\n") + toFirstStage + "tap RepeatOff\ntap Start\nuntil 10 Wave 1/");
    Play("key Escape\ntap RepeatOn\ntap Continue");
    WinTheBattle(*player);
    // Ten seconds leave time for a repeat to start; the victory must still be on the screen.
    Play("wait 10\nexpect Victory");
    EXPECT_EQ(GameManager::AutoStageValue(), 0);
}

}  // namespace
}  // namespace quarn

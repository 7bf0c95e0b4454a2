/*
 * Looks at the game for states that it must not get stuck in, and throws a Finding for one.
 * CheckOverlay only reads the state, while the other two play on through Hands, so their taps land
 * in the same log as the monkey's. TapFirstOf is their common step: it tries names in order and
 * taps the first that is found.
 */
#include "monkey/inspector.h"

#include "battle/base_game_play_manager.h"
#include "engine/platform/http.h"
#include "instance/game_instance.h"

namespace quarn {

void Inspector::CheckOverlay() {
    const auto game = GameInstance::Singleton();
    if (game && game->loadingObject && game->loadingObject->IsActive() && !HttpClient::Current().IsBusy())
        throw Finding("the loading overlay is up while no request is open");
}

void Inspector::CheckBattleGoesOn() {
    // Two healers can hold each other off for good, so a long battle is no finding; a still one is.
    constexpr int longestBattle = 180, longestStillness = 20;

    const auto battle = BaseGamePlayManager::Singleton();
    // Asked again before each tap and each second, since either lets the game run on and may end
    // the battle.
    const auto isUnderWay = [&] { return battle && FindTarget("PauseButton"); };
    if (isUnderWay() && !battle->IsAutoPlay())
        TapFirstOf({"AutoSwitch"});
    if (isUnderWay() && !battle->IsSpeedMultiply())
        TapFirstOf({"SpeedSwitch"});

    std::vector<std::string> before;
    for (int second = 0, still = 0; second < longestBattle && isUnderWay(); ++second) {
        hands.Run(player, "wait 1");
        // exchange hands back the texts of a second ago and stores the present ones. `still` thus
        // counts seconds in a row without a change, and the 21st throws.
        still = std::exchange(before, ReadableTexts()) == ReadableTexts() ? still + 1 : 0;
        if (still > longestStillness)
            throw Finding("the battle stands still");
    }
}

void Inspector::CheckWayHome() {
    // Each of the nine lists may have left an error behind.
    constexpr int mostSteps = 100, mostMessages = 15;
    for (int step = 0, messages = 0; step < mostSteps && messages < mostMessages; ++step) {
        // Waits out open requests first, so that the buttons are judged once the answers are in.
        // Quitting ends the wait, and below it counts as a way out.
        while (HttpClient::Current().IsBusy() && !Platform::Current().IsQuitting())
            player.RunFrames();
        if (FindTarget("AdventureButton") || Platform::Current().IsQuitting())
            return;

        // A game that keeps putting up messages is stuck too: the fifteenth ends the loop even
        // with steps left.
        messages += FindTarget("MessageDialog/Yes").has_value();
        if (FindTarget("InputDialog/Field")) {
            TapFirstOf({"InputDialog/Field"});
            hands.Run(player, "type Ada");
        }
        // The order is the priority: answers to a dialog come before Back and Close, and
        // PauseButton is tried last.
        const bool hasTapped =
            TapFirstOf({"MessageDialog/Yes", "InputDialog/Yes", "QuitDialog/No", "Guest", "TitlePage/Start", "GiveUp",
                        "Home", "Back", "Close", "Cancel", "PauseButton"});
        // What is left has a single button, or takes a tap anywhere.
        if (const auto targets = hasTapped ? std::vector<ReachableControl>() : ReachableTargets(); !targets.empty())
            hands.Tap(player, targets.back());
        hands.Run(player, "wait 0.2");
    }
    throw Finding("there is no way home");
}

bool Inspector::TapFirstOf(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        if (const auto found = FindTarget(target)) {
            hands.Tap(player, *found);
            return true;
        }
    }
    return false;
}

}  // namespace quarn

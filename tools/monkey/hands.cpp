/*
 * Turns dice rolls into input for the game: DoSomething looks at what can be reached now and picks
 * one kind of action. Most kinds go through Run, which logs the command, carries it out and lets
 * the coverage look at the screens. Choose steers taps towards controls that were tapped less,
 * using counts that last as long as the Hands object. Mash feeds touches to the input directly and
 * leaves only a remark in the log.
 */
#include "monkey/hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "monkey/mutations.h"
#include "player/commands.h"

namespace quarn {
namespace {

// Pick draws over the entries, so a repeated one is likelier: Escape fills three of twelve places
// and makes up about a quarter of the keys.
constexpr const char* keys[] = {"Escape", "Escape", "Escape", "Return", "Backspace", "Delete",
                                "Left",   "Right",  "Home",   "End",    "Tab",       "Space"};
constexpr int skips[] = {5, 120, 3600, 86'400, 86'400, 86'400 * 40, -3600, -86'400 * 3};
constexpr float waits[] = {0.1f, 0.2f, 0.3f, 0.5f, 1, 3};

/// Tapped as often as the rest, these would keep the monkey from whatever takes several steps.
bool LeadsAway(const Object& control) {
    constexpr std::string_view names[] = {"Back", "Close", "LogOut", "GiveUp", "PauseButton"};
    return std::ranges::count(names, control.name) || control.Path().find("Header/") != std::string::npos;
}

}  // namespace

void Hands::DoSomething(ScriptedPlayer& player) {
    const auto targets = ReachableTargets();
    const bool canType = std::ranges::count(targets, "input", &ReachableControl::kind) > 0;
    // Rolled before the branches, one number decides among them: below 10 waits, 10 to 15 taps any
    // point, 16 to 21 drags, 22 to 26 presses a key, 27 skips, 28 to 35 mashes, the rest taps a
    // control. Without targets it waits whatever the roll, because Pick and Choose need a list
    // that is not empty.
    const int roll = dice.Range(0, 100);
    if (canType && dice.OneIn(4)) {
        Run(player, "type " + OddText(dice));
    } else if (targets.empty() || roll < 10) {
        Run(player, fmt::format("wait {}", dice.Pick(waits)));
    } else if (roll < 16) {
        const Vec2 point = AnyPoint();
        Run(player, fmt::format("tap {} {}", point.x, point.y));
    } else if (roll < 22) {
        const ReachableControl& held = dice.Pick(targets);
        const Vec2 from = dice.OneIn(3) ? AnyPoint() : Vec2(held.x, held.y), to = AnyPoint();
        Run(player, fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    } else if (roll < 27) {
        Run(player, fmt::format("key {}", dice.Pick(keys)));
    } else if (roll < 28) {
        Run(player, fmt::format("skip {}", dice.Pick(skips)));
    } else if (roll < 36) {
        Mash(player, targets);
    } else {
        Tap(player, Choose(targets));
    }
}

// `targets` must not be empty. The result refers into it, so it is good only as long as the list.
const ReachableControl& Hands::Choose(const std::vector<ReachableControl>& targets) {
    // What is new is likelier, and the many entries of a list, which share a path, do not drown the buttons beside it.
    std::vector<std::string> paths;
    std::map<std::string, int> twins;
    for (const ReachableControl& target : targets)
        ++twins[paths.emplace_back(target.object->Path())];

    std::vector<float> sums;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Nine untapped entries with one path weigh 1/3 each, 3 together, against 1 for a single
        // fresh button. That button falls to 1/2 after three taps. The count is at least 1, so
        // nothing divides by zero.
        const float count = twins[paths[i]], weight = 1 / std::sqrt(count + taps[paths[i]]);
        sums.push_back((i ? sums.back() : 0) + (LeadsAway(*targets[i].object) ? weight / 5 : weight));
    }
    // The running sums rise, so the first one that is not below the draw marks the choice. With
    // sums 1 and 1.5, a Value of 0.8 gives 1.2 and picks the second target.
    const std::size_t chosen = std::ranges::lower_bound(sums, dice.Value() * sums.back()) - sums.begin();
    ++taps[paths[chosen]];
    return targets[chosen];
}

Vec2 Hands::AnyPoint() {
    // A drag may leave the window.
    constexpr int beyond = 30;
    // A statement of its own fixes the order of the two draws. As two arguments their order would
    // be up to the compiler, and a seed could give other points.
    const int x = dice.Range(-beyond, Display::Current().Width() + beyond);
    return Vec2(x, dice.Range(-beyond, Display::Current().Height() + beyond));
}

// A double tap, or two fingers on two controls, within one frame or two. No command is that quick.
void Hands::Mash(ScriptedPlayer& player, const std::vector<ReachableControl>& targets) {
    const ReachableControl& first = Choose(targets);
    const bool hasTwoFingers = dice.OneIn(2);
    const ReachableControl& second = hasTwoFingers ? Choose(targets) : first;
    Note("# mash " + first.object->Path() + " and " + second.object->Path());

    using enum TouchChange::Kind;
    const auto touch = [&](int finger, TouchChange::Kind kind) {
        const ReachableControl& target = finger == 0 ? first : second;
        Input::Current().FeedTouch(finger, kind, {target.x, target.y});
        if (dice.OneIn(3))
            player.RunFrames();
    };
    // Two fingers overlap: 0 down, 1 down, 0 up, 1 up. One finger's double tap is 0 down, 0 up, 1
    // down, 1 up, where `second` is the same control as `first`.
    touch(0, Down);
    hasTwoFingers ? touch(1, Down) : touch(0, Up);
    if (dice.OneIn(6))
        for (const bool isDown : {true, false})
            Input::Current().FeedKey("Escape", isDown);
    hasTwoFingers ? touch(0, Up) : touch(1, Down);
    touch(1, Up);
    player.RunFrames(2);
}

void Hands::Tap(ScriptedPlayer& player, const ReachableControl& control) {
    coverage.NoteTap(*control.object);
    Run(player, fmt::format("tap {} {}", control.x, control.y), control.object->Path());
}

void Hands::Run(ScriptedPlayer& player, const std::string& command, const std::string& remark) {
    if (!remark.empty())
        Note("# " + remark);
    // Logged before it is carried out, so that the command which sets off a finding or a crash is
    // the last line.
    Note(command);
    RunCommand(player, command);
    coverage.NoteScreens();
}

void Hands::Note(std::string line) {
    if (isTracing) {
        fmt::print("{}\n", line);
        // Output still in the buffer would be lost in a crash.
        std::fflush(stdout);
    }
    log.push_back(std::move(line));
}

}  // namespace quarn

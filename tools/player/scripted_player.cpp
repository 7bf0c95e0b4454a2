#include "player/scripted_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/http.h"
#include "engine/platform/window.h"
#include "engine/platform/window_events.h"
#include "player/targets.h"

namespace quarn {
namespace {

int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / ScriptedPlayer::frameSeconds));
}

[[noreturn]] void FailToReach(std::string_view target) {
    std::vector<std::string> names;
    for (const ReachableControl& control : ReachableTargets())
        names.push_back(control.object->name);
    throw PlayError(fmt::format("'{}' cannot be tapped; these can: {}", target, fmt::join(names, ", ")));
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(const PlayerOptions& options) : game(options) {
    const Vec2 screenSize = options.screenSize;
    Display::Current().SetSize(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    game.LoadFirstScene();
    RunFrames();
}

ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::Tap(std::string_view target) {
    auto found = FindTarget(target);
    for (int patience = FramesIn(0.6); found && patience > 0; --patience) {
        const Vec2 before(found->x, found->y);
        RunFrames();
        found = FindTarget(target);
        if (found && glm::distance(before, Vec2(found->x, found->y)) < 1)
            break;
    }
    if (!found)
        FailToReach(target);
    Tap(Vec2(found->x, found->y));
}

void ScriptedPlayer::Tap(Vec2 point) {
    Press(point);
    Release();
}

void ScriptedPlayer::Drag(Vec2 from, Vec2 to) {
    constexpr int steps = 15;
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        Input::Current().FeedMouseMove(from + (to - from) * (static_cast<float>(step) / steps));
        RunFrames();
    }
    // The finger rests before it lifts: a list would glide on otherwise, and the next tap would only stop it.
    RunFrames(steps);
    Release();
}

void ScriptedPlayer::Press(Vec2 point) {
    // Arriving and pressing are two frames, so that the jump does not count as motion with the button held.
    Input::Current().FeedMouseMove(point);
    RunFrames();
    Input::Current().FeedMouseButton(MouseButton::Left, true);
    RunFrames();
}

void ScriptedPlayer::Release() {
    Input::Current().FeedMouseButton(MouseButton::Left, false);
    // The later frames bring in a scene that the tap asked for, and start what it shows.
    RunFrames(3);
}

void ScriptedPlayer::Type(std::string text) {
    Input::Current().FeedText(std::move(text));
    RunFrames();
}

void ScriptedPlayer::Key(std::string_view name) {
    if (!IsKeyName(std::string(name)))
        throw PlayError(fmt::format("there is no key '{}'", name));
    Input::Current().FeedKey(name, true);
    RunFrames();
    Input::Current().FeedKey(name, false);
    RunFrames(2);
}

void ScriptedPlayer::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (game.engine->platform.IsQuitting())
            return;
        // The network keeps real time, however fast the frames could go.
        HttpClient::Current().Wait(frameSeconds);
        game.engine->Step(frameSeconds);
        if (Display::Current().HasCaptureRequests())
            OffscreenWindow().Present();
        if (afterFrame)
            afterFrame();
    }
}

void ScriptedPlayer::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

void ScriptedPlayer::Until(double seconds, std::string_view text) {
    // Reading the screen costs more than a frame does; nothing readable lasts less than this.
    constexpr int framesBetweenLooks = 3;
    for (int left = FramesIn(seconds); left > 0 && !CanRead(text); left -= framesBetweenLooks)
        RunFrames(std::min(left, framesBetweenLooks));
    Expect(text);
}

void ScriptedPlayer::Skip(double seconds) {
    game.engine->platform.calendar.Skip(seconds);
    RunFrames();
}

bool ScriptedPlayer::CanRead(std::string_view text) {
    return std::ranges::any_of(ReadableTexts(), [text](const std::string& one) { return one.find(text) != one.npos; });
}

void ScriptedPlayer::Expect(std::string_view text) {
    if (!CanRead(text))
        throw PlayError(fmt::format("'{}' cannot be read; this can: {}", text, fmt::join(ReadableTexts(), " | ")));
}

void ScriptedPlayer::Shot(const std::string& path) {
    OffscreenWindow().Screenshot().SavePng(path);
}

Window& ScriptedPlayer::OffscreenWindow() {
    if (!window)
        window = std::make_unique<Window>(WindowSettings{.title = "Quarn", .offscreen = true});
    return *window;
}

}  // namespace quarn

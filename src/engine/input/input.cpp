/*
 * Queues everything that is fed as closures and runs them in feeding order inside `BeginFrame`, so
 * between two such calls only `ConsumeKey` changes what the game reads. The left mouse button is
 * turned into a finger with a reserved number, and it shares `ChangeTouch` with the real fingers.
 * In the other direction, the touch with id 0 drives the mouse position and the left button, so
 * code written for either kind of input works with both.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include "engine/run_wide.h"

namespace quarn {

namespace {

// Reserved for the mouse: a real finger fed under this number would be merged with it.
constexpr std::int64_t mouseFinger = std::numeric_limits<std::int64_t>::min();

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    for (char& letter : lowered)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

}  // namespace

Input& Input::Current() {
    return RunWide<Input>();
}

void Input::PressState::Set(bool down) {
    // A repeated `down` sets no flag. A press and release within one frame leave both flags set
    // and `held` false, so a quick tap is not lost.
    if (down != held)
        (down ? wentDown : wentUp) = true;
    held = down;
}

void Input::FeedMouseMove(Vec2 position) {
    fed.push_back([this, position] {
        MoveMouse(position);
        // Has no effect unless the left button is down, since `ChangeTouch` ignores a move of an
        // unknown finger.
        ChangeTouch(mouseFinger, TouchChange::Kind::Move, position);
    });
}

void Input::FeedMouseButton(MouseButton button, bool down) {
    fed.push_back([this, button, down] {
        if (button == MouseButton::Left)
            ChangeTouch(mouseFinger, down ? TouchChange::Kind::Down : TouchChange::Kind::Up, mousePosition);
        else
            buttons[static_cast<int>(button)].Set(down);
    });
}

void Input::FeedTouch(std::int64_t finger, TouchChange::Kind kind, Vec2 position) {
    fed.push_back([this, finger, kind, position] { ChangeTouch(finger, kind, position); });
}

void Input::FeedWheel(float notches) {
    fed.push_back([this, notches] { wheel += notches; });
}

void Input::FeedKey(std::string_view name, bool down) {
    // The closure keeps its own lowered copy, because the viewed characters may be gone by the
    // time the frame begins.
    fed.push_back([this, key = Lowered(name), down] {
        keys[key].Set(down);
        if (down)
            keystrokes.push_back({key, {}});
    });
}

void Input::FeedText(std::string text) {
    fed.push_back([this, text = std::move(text)] {
        keystrokes.push_back({{}, text});
        composition.clear();
    });
}

void Input::FeedComposition(std::string text) {
    fed.push_back([this, text = std::move(text)] { composition = text; });
}

void Input::BeginFrame() {
    // The last frame's motion, flags and lists are cleared before the queue runs; the other way
    // round, the new events would be wiped as well.
    mouseMotion = Vec2(0);
    wheel = 0;
    // Only `held` carries over; both flags fall back to false.
    for (PressState& button : buttons)
        button = {button.held};
    for (auto& [name, key] : keys)
        key = {key.held};
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches)
        touch.motion = Vec2(0);
    touchChanges.clear();
    keystrokes.clear();

    for (const auto& apply : fed)
        apply();
    fed.clear();
}

void Input::ConsumeKey(std::string_view name) {
    if (auto found = keys.find(Lowered(name)); found != keys.end())
        found->second.wentDown = false;
}

Input::PressState Input::StateOf(std::string_view key) const {
    // Uses `find` rather than `[]`, so asking about a key that was never pressed adds no entry.
    auto found = keys.find(Lowered(key));
    return found == keys.end() ? PressState{} : found->second;
}

void Input::MoveMouse(Vec2 position) {
    mouseMotion += position - mousePosition;
    mousePosition = position;
}

void Input::ChangeTouch(std::int64_t finger, TouchChange::Kind kind, Vec2 position) {
    const bool isNew = kind == TouchChange::Kind::Down;
    // Drops a `Down` for a finger that is already down, and a `Move` or `Up` for one that is not.
    if (idsByFinger.contains(finger) == isNew)
        return;

    if (isNew) {
        int id = 0;
        // An id is free again as soon as its touch has ended: if 0 was lifted in this frame and 1
        // is still held, a new finger gets 0.
        while (std::ranges::any_of(touches, [id](const Touch& touch) { return touch.id == id && !touch.ended; }))
            ++id;
        // The ended touch makes way so that ids stay unique in the list; its `Up` can still be
        // read from `touchChanges`.
        std::erase_if(touches, [id](const Touch& touch) { return touch.id == id; });
        // Inserting at the lower bound keeps the list sorted by id.
        touches.insert(std::ranges::lower_bound(touches, id, {}, &Touch::id), {id, position});
        idsByFinger[finger] = id;
    }

    Touch& touch = *std::ranges::find(touches, idsByFinger[finger], &Touch::id);
    touch.motion += position - touch.position;
    touch.position = position;
    touch.ended = kind == TouchChange::Kind::Up;
    touchChanges.push_back({kind, touch.id, position});
    if (touch.ended)
        idsByFinger.erase(finger);

    if (touch.id == 0) {
        // A finger lands somewhere new, which is no movement.
        if (isNew) {
            // Setting the position first makes the `MoveMouse` below add a difference of zero.
            mousePosition = position;
            mouseMotion = Vec2(0);
        }
        // For a mouse drag the position is already up to date here, so the motion is not counted
        // twice.
        MoveMouse(position);
        buttons[static_cast<int>(MouseButton::Left)].Set(!touch.ended);
    }
}

}  // namespace quarn

// The interface as a whole: it hands each frame's input to the widgets, and says what is on the screen.
#pragma once

#include "engine/math.h"

namespace quarn {

class DrawList;

/// Part of `Engine::Step`, before the frame's hooks.
void DeliverInterfaceInput();

/// Whether a tap at this pixel would stop at the interface and so not reach the world behind it.
bool IsOverInterface(Vec2 pixel);
/// The same for the mouse or first finger. In a frame in which it went down or up, the answer is for the screen as
/// the press found it, even if that tap has closed a panel since.
bool IsPointerOverInterface();

/// Replaces the list's steps with what all canvases show now.
void BuildDrawList(DrawList& list);

}  // namespace quarn

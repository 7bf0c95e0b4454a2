// Turns the window system's events into the game's input.
#pragma once

#include <string>

#include "engine/math.h"

union SDL_Event;

namespace quarn {

/// `pixelsPerPoint` is above 1 on a dense screen, where the system counts the pointer's place in larger units.
void FeedInput(const SDL_Event& event, Vec2 pixelsPerPoint);

/// Whether a keyboard could ever feed a key of this name.
bool IsKeyName(const std::string& name);

}  // namespace quarn

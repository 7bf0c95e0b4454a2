// One run of the game: the platform, the content and the world, stepped a frame at a time. It needs no window.
#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace quarn {

class Engine {
    /// Ends the run-wide state after the world has gone and before the content and the platform go.
    struct RunScope {
        ~RunScope();
    };

public:
    Engine(const PlatformSettings& settings, std::string contentFolder);

    /// Everything of a frame but drawing it.
    void Step(float seconds);

    Platform platform;
    Content content;

private:
    RunScope runScope;

public:
    World world;
};

}  // namespace quarn

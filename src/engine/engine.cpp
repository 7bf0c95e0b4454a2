/*
 * Sets up one run and drives a frame in fixed order: calendar and frame time, input, network,
 * physics, then the world's own updates.
 */
#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/http.h"
#include "engine/run_wide.h"
#include "engine/ui/interface.h"

namespace quarn {

Engine::RunScope::~RunScope() {
    EndRun();
}

Engine::Engine(const PlatformSettings& settings, std::string contentFolder)
    : platform(settings), content(std::move(contentFolder)), world(content) {}

void Engine::Step(float seconds) {
    platform.calendar.OnFrame(seconds);
    world.BeginFrame(seconds);
    Input::Current().BeginFrame();
    DeliverInterfaceInput();
    HttpClient::Current().Step();

    // Physics moves in steps of fixed length, so a frame may hold none, one or several, as the
    // world decides.
    while (world.RunPhysicsStep())
        Physics::Current().Step(FrameTime::physicsStep);

    world.RunFrame();

    world.RunLateFrame();

    world.EndFrame();
}

}  // namespace quarn

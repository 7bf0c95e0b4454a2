/*
 * Turns changes of the enabled flag and of the object's activity into hook calls: `Sync` compares
 * the wanted state with `running` and, on a difference, updates the world's lists and calls
 * `OnEnable` or `OnDisable`.
 */
#include "engine/scene/component.h"

#include "engine/scene/hook_list.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace quarn {

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    Sync();
}

RoutineHandle Component::Start(Routine routine) {
    return World::Current().routines->Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    World::Current().routines->StopOwnedBy([this](const Component& owner) { return &owner == this; });
}

void Component::Sync() {
    if (!created && object->IsActiveInWorld()) {
        created = true;
        Call(&Component::OnCreate);
    }
    // Asked only now: `OnCreate` may have hidden the object.
    if (running == (enabled && object->IsActiveInWorld()))
        return;

    // Flipped before the hook runs, so a hook that calls `SetEnabled` re-enters `Sync` with the
    // new state in place.
    running = !running;
    World& world = World::Current();
    for (HookList& list : world.hooks)
        running ? list.Add(*this) : list.Remove(*this);
    if (running && !started)
        world.unstarted.emplace_back(this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::StartOnce() {
    // A component stopped before its start keeps `started` false, so a later `Sync` queues it
    // again.
    if (started || !running)
        return;
    started = true;
    Call(&Component::OnStart);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportFault(object->Path().c_str());
    }
}

}  // namespace quarn

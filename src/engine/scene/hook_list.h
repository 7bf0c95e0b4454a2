// The running components that have one of the per-frame hooks, in the order of their scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quarn {

class HookList {
public:
    HookList(Component::Hook hook, void (Component::*method)()) : hook(hook), method(method) {}

    void Add(Component& component);
    void Remove(Component& component);

    /// Calls the hook on all; also on those that start running meanwhile, so that nothing is drawn a frame stale.
    void Run();
    /// Calls it on those that have started running since `Run`.
    void RunNewcomers();

private:
    void Tidy();

    Component::Hook hook;
    void (Component::*method)();
    /// A component that has stopped keeps its place until the next run, so one that stops and starts is called once.
    std::vector<Ref<Component>> components;
    std::size_t next = 0;
    bool isTidy = true;
};

}  // namespace quarn

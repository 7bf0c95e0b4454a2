// One behaviour of an object. The world calls its hooks; override them as public members.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace quarn {

class Object;
struct TypeInfo;
template <class T>
class Schema;

class Component : public Tracked {
public:
    /// Once, when the object is first active, after every field and reference of its scene is set.
    virtual void OnCreate() {}
    /// Whenever `IsRunning` turns true or false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    /// The object has a new parent or a new place among its siblings.
    virtual void OnMoved() {}
    /// Only after `OnCreate`. The whole tree that is going still exists.
    virtual void OnDestroy() {}

    /// The object that carries this component.
    Object& Self() const { return *object; }

    /// None for a component that was added by code; such a one is not copied.
    const TypeInfo* DescribedType() const { return type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the world.
    bool IsRunning() const { return running; }

    /// Runs the first step at once. The routine ends with this component, but goes on while it is inactive.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

private:
    friend class Object;
    friend class World;
    friend class HookList;
    friend class TreeCopy;
    friend class TreeBuilder;

    enum Hook { Frame, LateFrame, PhysicsStep, HookCount };

    /// Brings the hooks in line with the object's state.
    void Sync();
    void StartOnce();
    void Call(void (Component::*hook)());

    Object* object = nullptr;
    const TypeInfo* type = nullptr;
    std::uint64_t order = 0;
    std::array<bool, HookCount> hasHook{};
    std::array<bool, HookCount> isListed{};
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
};

}  // namespace quarn

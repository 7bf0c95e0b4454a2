/*
 * Keeps the tree of objects below a root and drives it through the phases of a frame. `BeginFrame`
 * switches scenes and moves time on, `RunPhysicsStep` uses up the scaled time in fixed steps,
 * `RunFrame` and `RunLateFrame` call hooks and resume routines, and `EndFrame` frees what was
 * destroyed. New components wait in `unstarted` until a phase starts them, and destroyed objects
 * wait in `doomed` for `RemoveDoomed`.
 */
#include "engine/scene/world.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/content/content.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/tree_copy.h"

namespace quarn {
namespace {

World* current = nullptr;

/// The old scene and the new one's making leave much of the heap free, which the allocator would go on holding.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

World::World(Content& content)
    : content(content),
      routines(std::make_unique<RoutineRunner>()),
      hooks{{Component::Frame, &Component::OnFrame},
            {Component::LateFrame, &Component::OnLateFrame},
            {Component::PhysicsStep, &Component::OnPhysicsStep}},
      root(std::make_unique<Object>()) {
    root->isWorldRoot = true;
    root->activeInWorld = true;
    current = this;
}

World::~World() {
    for (const auto& object : root->children)
        object->Destroy();
    RemoveDoomed();
    // Last, because the hooks called above may ask for the current world.
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("there is no world");
    return *current;
}

Object& World::Copy(const Object& original, Object* parent, bool active) {
    auto copy = TreeCopy::Of(original);
    // Set before the copy joins the tree, so that an inactive original can yield a running copy.
    copy->active = active;
    return Adopt(std::move(copy), parent ? *parent : *root);
}

Object& World::Adopt(std::unique_ptr<Object> object, Object& parent) {
    Object& adopted = *parent.children.emplace_back(std::move(object));
    adopted.parent = &parent;
    Number(adopted);
    adopted.RefreshActive();
    return adopted;
}

// Numbers depth first, as components of one batch start in this order. Counting from 1, two
// components on a parent and one on its child get 1, 2 and 3.
void World::Number(Object& tree) {
    tree.matrixIsStale = true;
    for (const auto& component : tree.components)
        component->order = nextOrder++;
    for (const auto& child : tree.children)
        Number(*child);
}

void World::LoadScene(std::string name) {
    nextScene = std::move(name);
}

void World::LoadSceneNow(const std::string& name) {
    // Stays true if `Build` throws, which happens before any old object is touched.
    hasFailedToLoad = true;
    const std::unique_ptr<Object> scene = content.Build("scenes/" + name);
    hasFailedToLoad = false;

    for (const auto& object : root->children)
        if (!object->kept)
            object->Destroy();
    RemoveDoomed();
    sceneName = name;
    time.scale = 1;

    // The whole scene is in place before its first hook runs.
    std::vector<Component*> components;
    for (auto& object : scene->children) {
        Object& placed = *root->children.emplace_back(std::move(object));
        placed.parent = root.get();
        Number(placed);
        placed.SpreadActive(components);
    }
    for (Component* component : components)
        component->Sync();
    sceneEntered.Raise();
    ReturnFreedMemory();
}

// The name is cleared before loading, so a failed scene is not tried again and a hook can ask for
// another. After four loads a further request waits for the next frame.
void World::BeginFrame(float seconds) {
    // A scene may send the game straight on, as the first one does. The limit stops two that send it to each other.
    for (int loads = 0; IsLoadingScene() && loads < 4; ++loads)
        Guarded("loading a scene", [this] { LoadSceneNow(std::exchange(nextScene, {})); });

    ++time.frame;
    time.realDelta = seconds;
    time.delta = seconds * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    // With no debt left over, a frame of 0.05 s gives three steps. While the scale is 0 nothing is
    // added.
    physicsDebt += time.delta;
    StartComponents();
}

bool World::RunPhysicsStep() {
    // The slack keeps frames of exactly one step from alternating between none and two.
    if (physicsDebt < FrameTime::physicsStep * 0.999f)
        return false;
    physicsDebt -= FrameTime::physicsStep;
    StartComponents();
    hooks[Component::PhysicsStep].Run();
    return true;
}

void World::RunFrame() {
    StartComponents();
    hooks[Component::Frame].Run();
    routines->RunFrame();
    StartComponents();
    hooks[Component::Frame].RunNewcomers();
}

void World::RunLateFrame() {
    StartComponents();
    hooks[Component::LateFrame].Run();
}

void World::EndFrame() {
    routines->RunFrameEnd();
    RemoveDoomed();
}

void World::StartComponents() {
    while (!unstarted.empty()) {
        // Starting a component may queue more, so the batch is taken out first and the loop goes
        // on until none are left.
        auto batch = std::exchange(unstarted, {});
        std::erase_if(batch, [](const auto& component) { return !component; });
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
        for (const auto& component : batch)
            component->StartOnce();
    }
}

void World::RemoveDoomed() {
    // `OnDestroy` may destroy further objects, which take another round.
    while (!doomed.empty()) {
        // An object below another doomed one goes with it, so just the tops are gathered.
        std::vector<Object*> going;
        for (const auto& object : std::exchange(doomed, {}))
            if (object && object->parent && !object->parent->IsDoomed())
                going.push_back(object.Get());

        for (Object* object : going) {
            object->SetActive(false);
            for (Component* component : object->ComponentsInTree(true))
                if (std::exchange(component->created, false))
                    component->Call(&Component::OnDestroy);
        }
        // Done while the owners still exist, and after `OnDestroy`, which may have started
        // routines.
        routines->StopOwnedBy([](const Component& owner) { return owner.Self().IsDoomed(); });

        // One pass over each parent's children, however many of them go.
        std::vector<Object*> parents;
        for (Object* object : going) {
            // Once more, as `OnDestroy` may have switched the object back on.
            object->SetActive(false);
            object->isFinished = true;
            parents.push_back(object->parent);
        }
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        // A `Ref` notices a parent that was itself freed by an earlier erasure.
        for (const Ref<Object>& parent : std::vector<Ref<Object>>(parents.begin(), parents.end()))
            if (parent)
                std::erase_if(parent->children, [](const auto& child) { return child->isFinished; });
    }
}

}  // namespace quarn

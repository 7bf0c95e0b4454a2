// Owns the tree of objects, calls their hooks, keeps frame time and switches scenes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace quarn {

class Content;
class HookList;
class RoutineRunner;

/// Seconds, unless named otherwise.
struct FrameTime {
    static constexpr float physicsStep = 1.0f / 60;

    float scale = 1;      ///< The game sets it: 0 pauses, 2 is double speed. Counts from the next frame.
    float delta = 0;      ///< This frame's length, scaled.
    float realDelta = 0;  ///< This frame's length.
    double now = 0;       ///< Since the start, scaled.
    double realNow = 0;
    std::uint64_t frame = 0;
};

class World {
public:
    explicit World(Content& content);
    ~World();

    /// There is one world at a time.
    static World& Current();

    FrameTime time;
    /// After a scene has been put in place and its components were created.
    Event<> sceneEntered;

    /// The nameless parent of all top-level objects.
    Object& Root() { return *root; }
    Object& Create(std::string name) { return root->AddChild(std::move(name)); }
    Object* Find(std::string_view path) const { return root->Find(path); }

    /// Copies a tree through its described fields; references into the tree point into the copy.
    /// No `parent` means the top level. If the copy is active, its components are created inside this call.
    Object& Copy(const Object& original, Object* parent, bool active = true);

    /// Replaces all objects that are not kept with `scenes/<name>.xml`, between this frame and the next.
    /// The time scale goes back to 1.
    void LoadScene(std::string name);
    /// The same at once; not from inside a frame. Throws `ContentError` and then leaves the world as it was.
    void LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    bool IsLoadingScene() const { return !nextScene.empty(); }

    /// The last scene that was asked for had errors, which were logged as a fault.
    bool HasFailedToLoad() const { return hasFailedToLoad; }

    // The phases of a frame, in the order in which `Engine::Step` runs them.
    void BeginFrame(float seconds);
    /// Runs `OnPhysicsStep` and answers true for as long as a step is due.
    bool RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();
    void EndFrame();

private:
    friend class Component;
    friend class Object;

    Object& Adopt(std::unique_ptr<Object> object, Object& parent);
    void Number(Object& tree);
    void StartComponents();
    void RemoveDoomed();

    Content& content;
    std::unique_ptr<RoutineRunner> routines;
    std::vector<HookList> hooks;
    std::unique_ptr<Object> root;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
    std::string sceneName;
    std::string nextScene;
    std::uint64_t nextOrder = 1;
    float physicsDebt = 0;
    bool hasFailedToLoad = false;
};

inline FrameTime& Time() {
    return World::Current().time;
}

}  // namespace quarn

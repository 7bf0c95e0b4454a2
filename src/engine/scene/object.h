// A node of the world's tree: a name, a transform, an active flag, components and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Object final : public Tracked {
public:
    explicit Object(std::string name = {});
    ~Object() override;

    std::string name;
    /// Drawing layer, 0 to 31. Each object has its own; children do not inherit it.
    int layer = 0;

    static void Describe(Schema<Object>& schema);

    bool IsActive() const { return active; }
    /// In the world, and active with all its ancestors.
    bool IsActiveInWorld() const { return activeInWorld; }
    void SetActive(bool value);

    /// Takes effect at the end of the frame.
    void Destroy();
    /// This object or an ancestor goes at the end of the frame.
    bool IsDoomed() const;
    /// Lets a top-level object survive scene loads.
    void KeepAcrossScenes();

    /// None at the top level.
    Object* Parent() const { return parent && !parent->isWorldRoot ? parent : nullptr; }
    /// Keeps the local transform. None means the top level.
    void SetParent(Object* newParent);
    /// Index it when the loop may add children.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    Object& AddChild(std::string childName);
    void BringToFront();
    /// The nearest descendant of that name; "A/B" is the nearest B under the nearest A.
    Object* Find(std::string_view path) const;
    /// The names from the top level down, joined by "/".
    std::string Path() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void LookAt(Vec3 point) { SetRotation(Facing(point - Position())); }
    const Mat4& WorldMatrix() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component's `OnCreate` runs inside this call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(Make<T>()));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        for (const Object* at = this; at; at = at->parent)
            if (T* found = at->Get<T>())
                return found;
        return nullptr;
    }

    /// On this object and its descendants, in the order of the tree.
    template <class T>
    std::vector<T*> AllBelow(bool inactiveToo = false) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInTree(inactiveToo))
            if (auto* found = dynamic_cast<T*>(component))
                all.push_back(found);
        return all;
    }

    /// A component that knows which of the per-frame hooks it overrides.
    template <class T>
    static std::unique_ptr<Component> Make() {
        using Inherited = void (Component::*)();
        std::unique_ptr<Component> component = std::make_unique<T>();
        component->hasHook = {!std::is_same_v<decltype(&T::OnFrame), Inherited>,
                              !std::is_same_v<decltype(&T::OnLateFrame), Inherited>,
                              !std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>};
        return component;
    }

private:
    friend class World;
    friend class TreeCopy;
    friend class TreeBuilder;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInTree(bool inactiveToo) const;
    void CollectComponents(bool inactiveToo, std::vector<Component*>& all) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void InvalidateMatrix();
    void ReportMoved();

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation();
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool matrixIsStale = true;
    bool active = true;
    bool activeInWorld = false;
    bool isWorldRoot = false;
    bool doomed = false;
    bool isFinished = false;  ///< Its components have had their `OnDestroy`.
    bool kept = false;
};

/// For the many references that a layout may leave out.
inline void SetActive(const Ref<Object>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace quarn

/*
 * Keeps a tree in which parents own their children, with two kinds of derived state: the
 * active-in-world flag is pushed down at once, while the world matrix is marked stale downwards
 * and computed on demand. Hooks may change the tree, so a change is complete before components
 * hear of it.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/schema.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

// Searches breadth first, so a shallower match wins over a deeper one. `top` itself is not tested.
Object* NearestNamed(const Object& top, std::string_view name) {
    std::vector<const Object*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->name == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

auto PlaceAmong(std::vector<std::unique_ptr<Object>>& siblings, const Object* object) {
    return std::find_if(siblings.begin(), siblings.end(), [object](const auto& one) { return one.get() == object; });
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::Describe(Schema<Object>& schema) {
    schema.Field("active", &Object::active);
    schema.Field("layer", &Object::layer).Range(0, 31);
    schema.Field("position", &Object::localPosition);
    schema.Field("rotation", &Object::localRotation);
    schema.Field("scale", &Object::localScale);
    schema.Action("Activate", [](Object& self) { self.SetActive(true); });
    schema.Action("Deactivate", [](Object& self) { self.SetActive(false); });
    schema.Action("ToggleActive", [](Object& self) { self.SetActive(!self.active); });
}

void Object::SetActive(bool value) {
    if (active == value)
        return;
    active = value;
    RefreshActive();
}

void Object::RefreshActive() {
    // All flags first, so that every hook sees the whole tree in its new state.
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed)
        component->Sync();
}

void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool now = active && parent && parent->activeInWorld;
    // A child's flag depends only on its own setting and on this one, so no change here means none
    // below.
    if (now == activeInWorld)
        return;
    activeInWorld = now;
    for (const auto& component : components)
        changed.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActive(changed);
}

void Object::Destroy() {
    if (!std::exchange(doomed, true))
        World::Current().doomed.emplace_back(this);
}

bool Object::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
    kept = true;
}

void Object::SetParent(Object* newParent) {
    if (!newParent)
        newParent = &World::Current().Root();
    if (newParent == parent)
        return;
    for (const Object* above = newParent; above; above = above->parent)
        if (above == this)
            throw std::logic_error("'" + name + "' cannot be put under itself");
    if (!parent)
        throw std::logic_error("'" + name + "' is not in the world");

    // The pointer is moved out before its empty slot is erased; erasing first would delete this
    // object. `place` stays valid because the new parent's list is a different one.
    const auto place = PlaceAmong(parent->children, this);
    newParent->children.push_back(std::move(*place));
    parent->children.erase(place);
    parent = newParent;
    InvalidateMatrix();
    RefreshActive();
    ReportMoved();
}

Object& Object::AddChild(std::string childName) {
    return World::Current().Adopt(std::make_unique<Object>(std::move(childName)), *this);
}

void Object::BringToFront() {
    if (!parent || parent->children.back().get() == this)
        return;
    const auto place = PlaceAmong(parent->children, this);
    // Of the siblings A B C D, moving B gives A C D B: the others keep their order.
    std::rotate(place, place + 1, parent->children.end());
    ReportMoved();
}

void Object::ReportMoved() {
    // Indexed, with the size read each time, since a hook may add components to this object.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->created)
            components[i]->Call(&Component::OnMoved);
}

Object* Object::Find(std::string_view path) const {
    // "A/B/C" looks for "A", then for "B/C" below it. The search does not go back: if the nearest
    // A has no such B, another A is not tried.
    const std::size_t slash = path.find('/');
    Object* first = NearestNamed(*this, path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void Object::SetLocalPosition(Vec3 value) {
    localPosition = value;
    InvalidateMatrix();
}

void Object::SetLocalRotation(Quat value) {
    localRotation = value;
    InvalidateMatrix();
}

void Object::SetLocalScale(Vec3 value) {
    localScale = value;
    InvalidateMatrix();
}

Quat Object::Rotation() const {
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

void Object::SetPosition(Vec3 value) {
    // Undoes the parent's whole matrix, scale included: under an unrotated top-level parent at x
    // 10 with scale 2, world x 14 becomes local x 2.
    SetLocalPosition(Parent() ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(value, 1)) : value);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

const Mat4& Object::WorldMatrix() const {
    if (matrixIsStale) {
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        // Asking the parent refreshes the ancestors first; `InvalidateMatrix` relies on this when
        // it stops at a matrix that is already stale.
        worldMatrix = Parent() ? parent->WorldMatrix() * local : local;
        matrixIsStale = false;
    }
    return worldMatrix;
}

void Object::InvalidateMatrix() {
    // Whatever lies under a stale matrix is stale already.
    if (std::exchange(matrixIsStale, true))
        return;
    for (const auto& child : children)
        child->InvalidateMatrix();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // `object` and `order` must be set before `Sync`, which reads the one and may put the
    // component into lists sorted by the other.
    added.object = this;
    added.order = World::Current().nextOrder++;
    added.Sync();
    return added;
}

std::vector<Component*> Object::ComponentsInTree(bool inactiveToo) const {
    std::vector<Component*> all;
    CollectComponents(inactiveToo, all);
    return all;
}

void Object::CollectComponents(bool inactiveToo, std::vector<Component*>& all) const {
    // This object's own flag is not asked, so an inactive starting object still yields its
    // components; an inactive child is left out with everything below it.
    for (const auto& component : components)
        all.push_back(component.get());
    for (const auto& child : children)
        if (inactiveToo || child->active)
            child->CollectComponents(inactiveToo, all);
}

}  // namespace quarn

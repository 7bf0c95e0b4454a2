// Copies a tree of objects through its described fields.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace quarn {

struct ValueKind;

class TreeCopy {
public:
    /// The copy is outside the world. References into the tree point into the copy; all others stay as they are.
    static std::unique_ptr<Object> Of(const Object& original);

private:
    TreeCopy() = default;
    ~TreeCopy();

    std::unique_ptr<Object> CopyShape(const Object& original);
    void Pair(const Tracked& original, Tracked& copy);
    static void CopyFields(const TypeInfo& type, void* from, void* to);
    static void CopyValue(const ValueKind& kind, void* from, void* to);
    static AnyRef Counterpart(const AnyRef& reference);

    std::vector<const Tracked*> paired;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace quarn

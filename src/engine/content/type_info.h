// What the loader knows of a class, with the types erased. `Schema` fills it in.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/event.h"

namespace quarn {

class Component;
class Definition;
struct TypeInfo;

/// How one C++ type is read and copied.
struct ValueKind {
    enum Form { Plain, File, Reference, DefinitionPointer, Template, Event, Record, List, Optional };

    Form form = Plain;
    /// Plain values, and records that also have a one-line form.
    void (*parse)(std::string_view text, void* value) = nullptr;
    /// Set where assignment is a true copy: the value holds no references.
    void (*assign)(const void* from, void* to) = nullptr;
    double (*asNumber)(const void* value) = nullptr;
    /// The target's type, or the record's.
    const TypeInfo& (*type)() = nullptr;
    void (*setPointer)(void* value, void* definition) = nullptr;

    // Lists and optionals. A list of fixed length ignores `resize`.
    const ValueKind& (*entry)() = nullptr;
    std::size_t (*size)(const void* value) = nullptr;
    void (*resize)(void* value, std::size_t size) = nullptr;
    void* (*at)(void* value, std::size_t index) = nullptr;
};

struct FieldInfo {
    std::string name;
    std::function<void*(void* owner)> access;
    const ValueKind* kind = nullptr;
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    bool required = false;

    FieldInfo& Range(double lowest, double highest);
    FieldInfo& AtLeast(double lowest) { return Range(lowest, max); }
    /// Content must give a value that is not empty.
    FieldInfo& Required();
};

struct ActionInfo {
    std::string name;
    std::function<void(const Wire&)> call;
    /// At most one of the two is set: the action takes a value, or an object or component.
    void (*checkText)(std::string_view text) = nullptr;
    const TypeInfo* referenceType = nullptr;
};

struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    /// Each answers what is wrong with a loaded value, or nothing.
    std::vector<std::function<std::string(const void* value)>> checks;
    /// Sets what the fields that an element leaves out hold, where that is not what a new value holds.
    std::function<void(void* value)> elementDefaults;

    /// Where a template has one already, another is added and the first is not changed.
    bool allowsMany = false;

    /// The whole object as this type, or null when it is of another.
    void* (*fromTracked)(Tracked*) = nullptr;
    void* (*fromDefinition)(Definition*) = nullptr;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::unique_ptr<Definition> (*makeDefinition)() = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const ActionInfo* FindAction(std::string_view actionName) const;
    void SetName(const std::type_info& type);
    FieldInfo& AddField(std::string fieldName, std::function<void*(void*)> access, const ValueKind& kind);
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));
};

/// Empty until `T` is described, so it can be asked of a forward-declared type.
template <class T>
TypeInfo& TypeSlot() {
    static TypeInfo info;
    return info;
}

}  // namespace quarn

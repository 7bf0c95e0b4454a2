/*
 * Builds up and searches the description of a class. `Inherit` appends the base's members, wrapped
 * so that a pointer to the derived object is first turned into one to the base. A class must
 * inherit before it adds its own members, because the searches take the last match.
 */
#include "engine/content/type_info.h"

#include <cxxabi.h>

#include <cstdlib>

namespace quarn {

FieldInfo& FieldInfo::Range(double lowest, double highest) {
    min = lowest;
    max = highest;
    return *this;
}

FieldInfo& FieldInfo::Required() {
    required = true;
    return *this;
}

// Both look from the end, so that a class's own member hides its base's.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        if (field->name == fieldName)
            return &*field;
    return nullptr;
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        if (action->name == actionName)
            return &*action;
    return nullptr;
}

void TypeInfo::SetName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`, and returns null on failure, when the
    // raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    name = readable ? readable.get() : type.name();
    // Cuts the prefixes inside template arguments too: `quarn::A<quarn::B>` becomes `A<B>`.
    for (const std::string_view prefix : {"quarn::", "(anonymous namespace)::"})
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
            name.erase(at, prefix.size());
}

FieldInfo& TypeInfo::AddField(std::string fieldName, std::function<void*(void*)> access, const ValueKind& kind) {
    // The reference holds until the next field is added, which may move the vector.
    return fields.emplace_back(FieldInfo{std::move(fieldName), std::move(access), &kind});
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    // Refers to the base's own entry, so the base must be fully described by now and must outlive
    // this type.
    for (const FieldInfo& field : base.fields)
        fields.emplace_back(field).access = [toBase, &field](void* self) { return field.access(toBase(self)); };
    for (const auto& check : base.checks)
        checks.push_back([toBase, &check](const void* self) { return check(toBase(const_cast<void*>(self))); });
    actions.insert(actions.end(), base.actions.begin(), base.actions.end());
}

}  // namespace quarn

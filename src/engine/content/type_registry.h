// The components and definitions that content may name. The element's name is the class's.
#pragma once

#include "engine/content/schema.h"

namespace quarn {

void AddToRegistry(const TypeInfo& type, bool writtenOnObject);
const TypeInfo* FindRegisteredType(std::string_view name);
std::vector<const TypeInfo*> RegisteredTypes();
const std::vector<const TypeInfo*>& TypesWrittenOnObjects();

template <class T>
void Register(bool writtenOnObject = false) {
    if constexpr (std::is_base_of_v<Component, T>)
        TypeSlot<T>().makeComponent = &Object::Make<T>;
    else
        TypeSlot<T>().makeDefinition = []() -> std::unique_ptr<Definition> { return std::make_unique<T>(); };
    AddToRegistry(Described<T>(), writtenOnObject);
}

/// For a component so common that its fields may stand on the `<object>` element itself, which then adds it.
template <class T>
void RegisterOnObject() {
    Register<T>(true);
}

}  // namespace quarn

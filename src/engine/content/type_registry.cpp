/*
 * Keeps the types that content may name, and a second list of those whose fields may stand on an
 * `<object>`.
 */
#include "engine/content/type_registry.h"

#include <unordered_map>

namespace quarn {
namespace {

// The keys are views of each type's own `name`, which must not change or move once registered.
std::unordered_map<std::string_view, const TypeInfo*> typesByName;
std::vector<const TypeInfo*> onObjects;

}  // namespace

void AddToRegistry(const TypeInfo& type, bool writtenOnObject) {
    // The first type under a name stays; a later one is ignored, along with its `writtenOnObject`.
    if (typesByName.emplace(type.name, &type).second && writtenOnObject)
        onObjects.push_back(&type);
}

const TypeInfo* FindRegisteredType(std::string_view name) {
    const auto found = typesByName.find(name);
    return found == typesByName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : typesByName)
        types.push_back(type);
    return types;
}

const std::vector<const TypeInfo*>& TypesWrittenOnObjects() {
    return onObjects;
}

}  // namespace quarn

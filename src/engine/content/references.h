// Turns the names in content into objects, components and wires. All of these throw `ValueError`.
#pragma once

#include <vector>

#include "engine/content/scope.h"
#include "engine/content/type_info.h"

namespace quarn {

/// The object itself, or its first component of that type; `className` narrows the choice.
Tracked& PickOfType(Object& object, const TypeInfo& type, std::string_view className = {});

/// "Shop/Back", "self" or "Name:Type", as seen from `from`. Empty for an empty text.
AnyRef ResolveReference(const Written& written, const TypeInfo& type, Object* from);

/// "Coins.Play; History.Next(Shop)"
std::vector<Wire> ResolveWires(const Written& written, Object* from);

}  // namespace quarn

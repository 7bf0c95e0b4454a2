#include "core/core_types.h"

#include "engine/content/type_registry.h"

namespace quarn {

void RegisterCoreTypes() {
}

}  // namespace quarn

#include "service/service_types.h"

#include "engine/content/type_registry.h"

namespace quarn {

void RegisterServiceTypes() {
}

}  // namespace quarn

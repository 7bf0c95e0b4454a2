#include "instance/instance_types.h"

#include "engine/content/type_registry.h"

namespace quarn {

void RegisterInstanceTypes() {
}

}  // namespace quarn

#include "engine/content/type_registry.h"
#include "engine/engine.h"

namespace quarn {

void RegisterEngineTypes() {
    Described<Object>();
    Described<Component>();
}

}  // namespace quarn

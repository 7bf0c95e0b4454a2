#include "instance/instance_types.h"

#include "instance/game_instance.h"
#include "engine/content/type_registry.h"

namespace quarn {

void RegisterInstanceTypes() {
    Register<GameInstance>();
}

}  // namespace quarn

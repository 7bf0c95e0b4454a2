/*
 * Registers the game instance type with the content type registry.
 */
#include "instance/instance_types.h"

#include "engine/content/type_registry.h"
#include "instance/game_instance.h"

namespace quarn {

void RegisterInstanceTypes() {
    Register<GameInstance>();
}

}  // namespace quarn

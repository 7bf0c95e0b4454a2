#include "battle/battle_types.h"

#include "engine/content/type_registry.h"

namespace quarn {

void RegisterBattleTypes() {
}

}  // namespace quarn

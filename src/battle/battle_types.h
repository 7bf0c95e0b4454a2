// Lets content name this layer's components and definitions.
#pragma once

namespace quarn {

void RegisterBattleTypes();

}  // namespace quarn

// Lets content name the engine's components and definitions.
#pragma once

namespace quarn {

void RegisterEngineTypes();

}  // namespace quarn

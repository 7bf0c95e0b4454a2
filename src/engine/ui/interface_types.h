// Lets content name the interface's components.
#pragma once

namespace quarn {

void RegisterInterfaceTypes();

}  // namespace quarn

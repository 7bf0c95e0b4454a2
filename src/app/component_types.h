// The list of every type that content may name.
#pragma once

namespace quarn {

void RegisterAllTypes();

}  // namespace quarn

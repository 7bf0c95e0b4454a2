#include "screens/screen_types.h"

#include "engine/content/type_registry.h"

namespace quarn {

void RegisterScreenTypes() {
}

}  // namespace quarn

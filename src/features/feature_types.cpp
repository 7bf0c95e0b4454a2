#include "features/feature_types.h"

#include "engine/content/type_registry.h"

namespace quarn {

void RegisterFeatureTypes() {
}

}  // namespace quarn

/*
 * Lets content set the colour and the tap blocking of a visual.
 */
#include "engine/ui/visual.h"

#include "engine/content/schema.h"

namespace quarn {

void Visual::Describe(Schema<Visual>& schema) {
    schema.Field("color", &Visual::color);
    schema.Field("blocksTaps", &Visual::blocksTaps);
}

}  // namespace quarn

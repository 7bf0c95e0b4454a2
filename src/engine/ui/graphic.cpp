/*
 * Lets content set a graphic's colour and whether it blocks taps.
 */
#include "engine/ui/graphic.h"

#include "engine/content/schema.h"

namespace quarn {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("blocksTaps", &Graphic::blocksTaps);
}

}  // namespace quarn

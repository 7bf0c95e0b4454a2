/*
 * Registers the one field that content can set on a marker.
 */
#include "features/widgets/markers.h"

#include "engine/content/schema.h"
#include "engine/scene/object.h"

namespace quarn {

void GoogleStar::Describe(Schema<GoogleStar>& schema) {
    schema.Field("go", &GoogleStar::go);
}

}  // namespace quarn

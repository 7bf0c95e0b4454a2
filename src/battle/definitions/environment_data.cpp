/*
 * Registers a scenery's tile templates under their content key, on top of the base definition's
 * schema.
 */
#include "battle/definitions/environment_data.h"

#include "engine/content/schema.h"

namespace quarn {

void EnvironmentData::Describe(Schema<EnvironmentData>& schema) {
    schema.Base<BaseEnvironmentData>();
    schema.Field("environmentObjects", &EnvironmentData::environmentObjects);
}

}  // namespace quarn

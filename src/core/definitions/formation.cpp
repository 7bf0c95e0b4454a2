/*
 * Writes a formation's id as JSON, leaving out its title, icon and type, and registers all four
 * fields with the content schema.
 */
#include "core/definitions/formation.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::string Formation::ToJson() const {
    return JsonObject().Add("id", id).Text();
}

void Formation::Describe(Schema<Formation>& schema) {
    schema.Field("id", &Formation::id);
    schema.Field("title", &Formation::title);
    schema.Field("icon", &Formation::icon);
    schema.Field("formationType", &Formation::formationType);
}

}  // namespace quarn

/*
 * Writes a currency's id and starting amount as JSON, leaving the icon out, and registers its
 * fields with the schema, where the starting amount may not be negative.
 */
#include "core/definitions/currency.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::string Currency::ToJson() const {
    return JsonObject().Add("id", id).Add("startAmount", startAmount).Text();
}

void Currency::Describe(Schema<Currency>& schema) {
    schema.Field("id", &Currency::id);
    schema.Field("icon", &Currency::icon);
    schema.Field("startAmount", &Currency::startAmount).AtLeast(0);
}

}  // namespace quarn

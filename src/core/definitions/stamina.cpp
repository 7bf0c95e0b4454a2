#include "core/definitions/stamina.h"

#include "core/stats/json_object.h"
#include "engine/content/schema.h"

namespace quarn {

std::int64_t Stamina::UnitSeconds() const {
    constexpr std::array seconds{1, 60, 60 * 60, 24 * 60 * 60};
    return seconds[static_cast<int>(recoverUnit)];
}

std::string Stamina::ToJson() const {
    return JsonObject()
        .Add("id", id)
        .Add("maxAmountTable", maxAmountTable)
        .Add("recoverUnit", recoverUnit)
        .Add("recoverDuration", recoverDuration)
        .Text();
}

void Stamina::Describe(Schema<Stamina>& schema) {
    schema.Field("id", &Stamina::id);
    schema.Field("icon", &Stamina::icon);
    schema.Field("maxAmountTable", &Stamina::maxAmountTable);
    schema.Field("recoverUnit", &Stamina::recoverUnit);
    schema.Field("recoverDuration", &Stamina::recoverDuration).AtLeast(0);
}

}  // namespace quarn

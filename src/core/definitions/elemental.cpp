/*
 * Looks up the damage factor of one element against another and registers both types with the
 * schema.
 */
#include "core/definitions/elemental.h"

#include "engine/content/schema.h"

namespace quarn {

void ElementalEffectiveness::Describe(Schema<ElementalEffectiveness>& schema) {
    schema.Field("elemental", &ElementalEffectiveness::elemental).Required();
    schema.Field("effectiveness", &ElementalEffectiveness::effectiveness).AtLeast(0);
}

float Elemental::EffectivenessAgainst(const Elemental* defender) const {
    float factor = 1;
    for (const ElementalEffectiveness& entry : elementalEffectivenesses)
        if (entry.elemental == defender)
            factor = entry.effectiveness;
    return factor;
}

void Elemental::Describe(Schema<Elemental>& schema) {
    schema.Base<BaseGameData>();
    schema.Field("icon", &Elemental::icon);
    schema.Field("color", &Elemental::color);
    schema.Field("elementalEffectivenesses", &Elemental::elementalEffectivenesses);
}

}  // namespace quarn

/*
 * Names the light's fields for the schema and refuses a sun without a direction and ranges that do
 * not rise.
 */
#include "engine/render/light.h"

#include "engine/content/schema.h"

namespace quarn {

void Light::Describe(Schema<Light>& schema) {
    schema.Field("sunDirection", &Light::sunDirection);
    schema.Field("sun", &Light::sun);
    schema.Field("ambient", &Light::ambient);
    schema.Field("bounce", &Light::bounce);
    schema.Field("rim", &Light::rim);
    schema.Field("sky", &Light::sky);
    schema.Field("fog", &Light::fog);
    schema.Field("fogRange", &Light::fogRange);
    schema.Field("skyRange", &Light::skyRange);
    schema.Check([](const Light& light) -> std::string {
        // Only the zero vector is refused. Any other length passes, so the direction need not be
        // of unit length.
        if (light.sunDirection == Vec3(0))
            return "'sunDirection' must point somewhere";
        // Equal ends are refused too, since such a range has no width to blend across.
        const bool rising = light.fogRange.x < light.fogRange.y && light.skyRange.x < light.skyRange.y;
        return rising ? "" : "'fogRange' and 'skyRange' must each end above their start";
    });
}

}  // namespace quarn

/*
 * Fades and opens a group to taps by changing its placement: alphas multiply, and taps once turned
 * off stay off.
 */
#include "engine/ui/opacity.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace quarn {

void Opacity::Describe(Schema<Opacity>& schema) {
    schema.Field("alpha", &Opacity::alpha).Range(0, 1);
    schema.Field("takesTaps", &Opacity::takesTaps);
}

void Opacity::Restyle(Placement& placement) const {
    placement.tint.a *= std::clamp(alpha, 0.0f, 1.0f);
    placement.takesTaps &= takesTaps;
}

}  // namespace quarn

// The way back from a rotation to its three angles.
#pragma once

#include "engine/math.h"

namespace quarn {

/// Undoes `FromEulerDegrees`, with a pitch between -90 and 90.
Vec3 ToEulerDegrees(Quat rotation);

}  // namespace quarn

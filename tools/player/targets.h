// What the scripted player can tap, in the interface and in the 3D world, and how a script names it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/inspection.h"

namespace quarn {

/// The interface's controls, then the things of the world, whose kind is "world".
std::vector<ReachableControl> ReachableTargets();

/// The first target with that label; or else the first whose path ends in that name. A path may skip names, so
/// "Shop/Back" is any Back under a Shop.
std::optional<ReachableControl> FindTarget(std::string_view target);

}  // namespace quarn

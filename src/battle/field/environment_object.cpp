/*
 * Demands a box volume with a width on a scenery tile, and reports that volume's world bounds as
 * the tile's extent.
 */
#include "battle/field/environment_object.h"

#include "engine/content/schema.h"
#include "engine/physics/volume.h"

namespace quarn {

void EnvironmentObject::Describe(Schema<EnvironmentObject>& schema) {
    schema.Check([](const EnvironmentObject& tile) -> std::string {
        const BoxVolume* box = tile.Self().Get<BoxVolume>();
        return box && box->size.x > 0 ? "" : "a tile needs a BoxVolume with a width";
    });
}

Bounds EnvironmentObject::GetBounds() const {
    const BoxVolume* box = Self().Get<BoxVolume>();
    // Without a box the bounds are made from the position alone.
    return box ? box->WorldBounds() : Bounds{Self().Position()};
}

}  // namespace quarn

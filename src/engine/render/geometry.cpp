/*
 * Ties a component to its batch while it is enabled, and drops the batch's mesh whenever a member
 * comes, goes or changes.
 */
#include "engine/render/geometry.h"

#include "engine/render/batch.h"

namespace quarn {

void Geometry::OnEnable() {
    batch = Batch::Of(Self());
    Rebake();
}

void Geometry::OnDisable() {
    // Must come before the reset, as `Rebake` does nothing without a batch.
    Rebake();
    batch.reset();
}

void Geometry::Rebake() {
    if (batch)
        batch->Invalidate();
}

}  // namespace quarn

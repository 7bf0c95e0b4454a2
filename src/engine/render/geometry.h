// Base of the components that are triangles. Those on one object are baked into one mesh and drawn in one call.
#pragma once

#include <memory>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarn {

class Batch;
class Fingerprint;
class MeshBuilder;

class Geometry : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Call it after changing a field of a running one. Baking is too slow for every frame: move or scale its object.
    void Rebake();

    /// Adds the triangles, in the space of the object.
    virtual void Build(MeshBuilder& builder) const = 0;
    /// Adds all that `Build` depends on, so that equal models share one mesh.
    virtual void AddTo(Fingerprint& fingerprint) const = 0;

private:
    std::shared_ptr<Batch> batch;
};

/// Bakes the geometry of its object and of all descendants into one mesh. They can then move only as a whole.
class Fused : public Component {
public:
    static void Describe(Schema<Fused>&) {}
};

}  // namespace quarn

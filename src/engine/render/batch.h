// The geometry that is drawn in one call: that of one object, or of a whole fused tree.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/scene/object.h"

namespace quarn {

class Geometry;
struct Mesh;

/// It lives for as long as some of its geometry runs.
class Batch {
public:
    Batch(const Object& owner, bool fused);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// The batch to which the geometry of `object` belongs.
    static std::shared_ptr<Batch> Of(const Object& object);
    static const std::vector<Batch*>& All();

    /// The mesh is in its space.
    const Object& owner;

    /// Baked on first use, unless an equal one is at hand.
    const std::shared_ptr<const Mesh>& MeshAt(float detail);
    void Invalidate() { mesh.reset(); }

private:
    bool fused;
    std::shared_ptr<const Mesh> mesh;
    float meshDetail = 0;
};

using GeometryVisitor = std::function<void(const Geometry& geometry, const Mat4& transform)>;

/// The enabled geometry of an object and its active descendants, where `transform` stands for the object's own.
void VisitGeometry(const Object& object, const Mat4& transform, const GeometryVisitor& visit);

}  // namespace quarn

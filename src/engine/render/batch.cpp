#include "engine/render/batch.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

#include "engine/render/fingerprint.h"
#include "engine/render/geometry.h"
#include "engine/render/mesh.h"
#include "engine/run_wide.h"

namespace quarn {
namespace {

/// Meshes that nothing shows are kept up to this many vertices, because effects and cards come and go all the time.
constexpr std::size_t spareVertexLimit = 100'000;

struct Batches {
    std::vector<Batch*> all;
    std::unordered_map<const Object*, std::weak_ptr<Batch>> byOwner;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Mesh>> meshes;

    void TrimSpareMeshes() {
        const auto isSpare = [](const auto& entry) { return entry.second.use_count() == 1; };
        std::size_t spareVertices = 0;
        for (const auto& entry : meshes)
            spareVertices += isSpare(entry) ? entry.second->vertices.size() : 0;
        if (spareVertices > spareVertexLimit)
            std::erase_if(meshes, isSpare);
    }
};

void VisitOwnGeometry(const Object& object, const Mat4& transform, const GeometryVisitor& visit) {
    for (const auto& component : object.Components())
        if (auto* geometry = dynamic_cast<const Geometry*>(component.get()); geometry && geometry->IsEnabled())
            visit(*geometry, transform);
}

const Object* OutermostFused(const Object& object) {
    const Object* found = nullptr;
    for (const Object* at = &object; at; at = at->Parent())
        if (at->Get<Fused>())
            found = at;
    return found;
}

}  // namespace

void VisitGeometry(const Object& object, const Mat4& transform, const GeometryVisitor& visit) {
    VisitOwnGeometry(object, transform, visit);
    for (const auto& child : object.Children()) {
        if (!child->IsActive())
            continue;
        const Mat4 placed = glm::translate(transform, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation());
        VisitGeometry(*child, glm::scale(placed, child->LocalScale()), visit);
    }
}

Batch::Batch(const Object& owner, bool fused) : owner(owner), fused(fused) {
    RunWide<Batches>().all.push_back(this);
}

Batch::~Batch() {
    auto& batches = RunWide<Batches>();
    std::erase(batches.all, this);
    batches.byOwner.erase(&owner);
}

std::shared_ptr<Batch> Batch::Of(const Object& object) {
    const Object* fusedTop = OutermostFused(object);
    const Object& owner = fusedTop ? *fusedTop : object;
    auto& known = RunWide<Batches>().byOwner[&owner];
    auto batch = known.lock();
    if (!batch)
        known = batch = std::make_shared<Batch>(owner, fusedTop != nullptr);
    return batch;
}

const std::vector<Batch*>& Batch::All() {
    return RunWide<Batches>().all;
}

const std::shared_ptr<const Mesh>& Batch::MeshAt(float detail) {
    if (mesh && meshDetail == detail)
        return mesh;

    const auto visitAll = fused ? VisitGeometry : VisitOwnGeometry;
    Fingerprint fingerprint;
    fingerprint.Add(detail);
    visitAll(owner, Mat4(1), [&](const Geometry& geometry, const Mat4& transform) {
        fingerprint.Add(transform);
        geometry.AddTo(fingerprint);
    });

    auto& batches = RunWide<Batches>();
    if (!batches.meshes.contains(fingerprint.Value())) {
        batches.TrimSpareMeshes();
        MeshBuilder builder(detail);
        visitAll(owner, Mat4(1), [&](const Geometry& geometry, const Mat4& transform) {
            builder.SetTransform(transform);
            geometry.Build(builder);
        });
        batches.meshes[fingerprint.Value()] = std::make_shared<Mesh>(builder.Finish());
    }
    meshDetail = detail;
    return mesh = batches.meshes[fingerprint.Value()];
}

}  // namespace quarn

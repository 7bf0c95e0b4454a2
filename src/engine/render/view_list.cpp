/*
 * Gathers what one camera is to draw. The ViewList constructor works out the eye and the matrices
 * first, since culling and sorting need them; then it takes the light, the meshes and the
 * particles of objects that share the camera's model view. Meshes are culled and sorted by
 * distance, while particles become four vertices each and keep the order of their emitters.
 */
#include "engine/render/view_list.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/batch.h"
#include "engine/render/model_view.h"
#include "engine/render/particle_atlas.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"

namespace quarn {
namespace {

/// Which objects a camera may see at all.
class Scope {
public:
    explicit Scope(const Camera& camera) : view(ModelView::Around(camera.Self())), layers(camera.layers) {}

    bool Surrounds(const Object& object) const { return ModelView::Around(object) == view; }
    // Masking with 31 keeps the shift within the bits of `layers`, so layer 33 counts as layer 1.
    bool Shows(const Object& object) const { return (layers >> (object.layer & 31) & 1) && Surrounds(object); }

private:
    const ModelView* view;
    unsigned layers;
};

// Each side of the view is a sum or difference of two matrix rows. As `toClip` starts from the
// mesh's own space, the planes land there too and the box needs no turning. A box is dropped only
// when wholly behind one plane: with its centre 3 behind, a half-extent of 2 goes and one of 4
// stays.
bool IsInView(const Bounds& bounds, const Mat4& toClip) {
    const Vec4 w = glm::row(toClip, 3);
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            const Vec4 plane = w + glm::row(toClip, axis) * side;
            if (glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.size) / 2 < 0)
                return false;
        }
    return true;
}

void AddMeshes(const Scope& scope, ViewList& list) {
    const float detail = Quality::Current().meshDetail;
    for (Batch* batch : Batch::All()) {
        if (!scope.Shows(batch->owner))
            continue;
        const auto& mesh = batch->MeshAt(detail);
        const Mat4& toWorld = batch->owner.WorldMatrix();
        // An object scaled flat has no inverse matrix, which the painter needs for its normals.
        if (glm::determinant(glm::mat3(toWorld)) == 0 || !IsInView(mesh->bounds, list.worldToClip * toWorld))
            continue;
        const MeshDraw draw{mesh, toWorld, glm::distance(list.eye, Vec3(toWorld * Vec4(mesh->bounds.center, 1)))};
        if (mesh->opaqueIndexCount > 0)
            list.opaque.push_back(draw);
        if (mesh->opaqueIndexCount < mesh->indices.size())
            list.seeThrough.push_back(draw);
    }
    // Stable, so that meshes at the same distance keep the order of Batch::All.
    std::ranges::stable_sort(list.opaque, std::less(), &MeshDraw::distance);
    std::ranges::stable_sort(list.seeThrough, std::greater(), &MeshDraw::distance);
}

void AddParticle(const Particles& emitter, const Particle& particle, Vec3 right, Vec3 up, ViewList& list) {
    Vec2 heading(std::cos(particle.angle), std::sin(particle.angle));
    float stretch = 1;
    const Vec2 flight(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up));
    if (const float speed = glm::length(flight); emitter.look == ParticleLook::Spark && speed > 1e-3f) {
        heading = flight / speed;
        // A spark is drawn out along its flight across the screen: 6 times its width at speed 5,
        // and 8 times from speed 7.5 on.
        stretch = std::min(2 + speed * 0.8f, 8.0f);
    }
    const Vec3 along = (right * heading.x + up * heading.y) * (particle.size / 2 * stretch);
    const Vec3 across = (up * heading.x - right * heading.y) * (particle.size / 2);

    const auto [r, g, b, a] = particle.color;
    // A fully additive particle gets alpha 0: it adds light and hides nothing behind it.
    const auto color = ToBytes({r * a, g * a, b * a, a * (1 - emitter.additive)});
    const Vec3 toEye = list.eye - particle.position;
    // Moves it towards the eye by `nearer`, or by less within one unit of the eye, where the
    // divisor stays at 1 and cannot reach 0.
    const Vec3 center = particle.position + toEye * (emitter.nearer / std::max(glm::length(toEye), 1.0f));
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        list.particles.push_back(
            {center + along * corner.x + across * corner.y, ParticleAtlas::PointOf(emitter.look, corner), color});
}

void AddParticles(const Scope& scope, Quat cameraRotation, ViewList& list) {
    const float share = Quality::Current().particleShare;
    std::vector<Particle> living;
    for (const Particles* emitter : Particles::Running()) {
        if (!emitter->IsPlaying() || !scope.Shows(emitter->Self()))
            continue;
        const Vec3 right = emitter->flat ? Vec3(1, 0, 0) : cameraRotation * Vec3(-1, 0, 0);
        const Vec3 up = emitter->flat ? Vec3(0, 0, -1) : cameraRotation * Vec3(0, 1, 0);
        living.clear();
        emitter->Sample(share, living);
        for (const Particle& particle : living)
            AddParticle(*emitter, particle, right, up, list);
    }
}

}  // namespace

ViewList::ViewList(const Camera& camera, const Box& pixels)
    : pixels(pixels), clear(camera.clear), background(camera.background), eye(camera.Self().Position()) {
    const Mat4 projection = camera.ProjectionMatrix(std::max(pixels.Size().x, 1.0f) / std::max(pixels.Size().y, 1.0f));
    const Mat4 view = camera.ViewMatrix();
    worldToClip = projection * view;
    directionToClip = projection * Mat4(glm::mat3(view));

    const Scope scope(camera);
    // If several lights qualify, the last one wins; without one the lighting keeps its defaults.
    for (const Light* light : Light::Running())
        if (scope.Surrounds(light->Self()))
            lighting = *light;
    AddMeshes(scope, *this);
    AddParticles(scope, camera.Self().Rotation(), *this);
}

std::size_t ViewList::TriangleCount() const {
    std::size_t indices = 0;
    for (const MeshDraw& draw : opaque)
        indices += draw.mesh->opaqueIndexCount;
    for (const MeshDraw& draw : seeThrough)
        indices += draw.mesh->indices.size() - draw.mesh->opaqueIndexCount;
    // Four vertices make a particle's two triangles, hence half their number.
    return indices / 3 + particles.size() / 2;
}

}  // namespace quarn

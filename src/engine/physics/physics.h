// All the physics that the game needs: bodies move, triggers report contact, and rays find volumes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/volume.h"

namespace quarn {

struct RayFilter {
    float maxDistance = std::numeric_limits<float>::infinity();
    /// One bit for each `Object::layer`.
    std::uint32_t layers = ~0u;
    bool includesTriggers = true;
};

struct RayHit {
    Volume* volume = nullptr;
    float distance = 0;
    Vec3 point{0};
};

class Physics {
public:
    static Physics& Current();

    /// Moves the bodies, then reports contact. The engine calls it after each round of `OnPhysicsStep`.
    void Step(float seconds);

    /// The nearest volume that the ray enters.
    std::optional<RayHit> Cast(Ray ray, const RayFilter& filter = {}) const;

    /// The running volumes, in the order in which they were enabled.
    const std::vector<Ref<Volume>>& Volumes() const { return volumes; }

private:
    friend class Body;
    friend class Volume;

    void ReportContact();

    std::vector<Ref<Body>> bodies;
    std::vector<Ref<Volume>> volumes;
};

}  // namespace quarn

/*
 * Advances the bodies, tells triggers what they touch and casts rays, all over lists that bodies
 * and volumes join and leave by themselves.
 */
#include "engine/physics/physics.h"

#include "engine/run_wide.h"
#include "engine/scene/object.h"

namespace quarn {

Physics& Physics::Current() {
    return RunWide<Physics>();
}

void Physics::Step(float seconds) {
    // Drops references that have become null, since the loops below dereference every entry.
    std::erase(bodies, nullptr);
    std::erase(volumes, nullptr);
    for (const Ref<Body>& body : bodies)
        if (body->velocity != Vec3(0))
            body->Self().SetPosition(body->Self().Position() + body->velocity * seconds);
    ReportContact();
}

void Physics::ReportContact() {
    // A listener may switch volumes on or off, so this works on a copy.
    std::vector<std::pair<Ref<Volume>, Shape>> placed;
    // Shapes are computed once, after all bodies have moved, so every pair is judged by the same
    // positions.
    placed.reserve(volumes.size());
    for (const Ref<Volume>& volume : volumes)
        placed.emplace_back(volume, volume->WorldShape());

    for (const auto& [trigger, shape] : placed) {
        if (!trigger->reportsContact)
            continue;
        // Volumes on the trigger's own object don't count. Two triggers that touch each report the
        // other.
        for (const auto& [other, otherShape] : placed)
            if (shape.Touches(otherShape) && &other->Self() != &trigger->Self())
                trigger->touching.Raise(*other);
    }
}

std::optional<RayHit> Physics::Cast(Ray ray, const RayFilter& filter) const {
    // Normalizing a zero vector would give NaN.
    if (ray.direction == Vec3(0))
        return {};
    ray.direction = glm::normalize(ray.direction);

    std::optional<RayHit> nearest;
    for (const Ref<Volume>& volume : volumes) {
        // Null entries are skipped here because a const method can't erase them. The shift binds
        // tighter than `&`, so layer 3 tests bit 3 of the mask.
        if (!volume || (volume->reportsContact && !filter.includesTriggers) ||
            !(filter.layers >> volume->Self().layer & 1))
            continue;
        const auto distance = volume->WorldShape().Entry(ray);
        // The strict comparison lets the volume enabled first win a tie.
        if (distance && *distance <= filter.maxDistance && (!nearest || *distance < nearest->distance))
            nearest = RayHit{volume.Get(), *distance, ray.origin + ray.direction * *distance};
    }
    return nearest;
}

}  // namespace quarn

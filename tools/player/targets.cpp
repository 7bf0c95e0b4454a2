/*
 * Gathers what a tap can reach right now: the interface's controls first, then each volume in the
 * physics world that accepts taps and shows at least one pixel. That pixel is found by casting
 * rays from the main camera. FindTarget builds the list afresh on each call and searches it, by
 * label and then by path.
 */
#include "player/targets.h"

#include "engine/content/values.h"
#include "engine/physics/physics.h"
#include "engine/physics/tappable.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace quarn {
namespace {

/// A pixel at which a ray meets this volume before any other. Its middle may be hidden by a neighbour.
std::optional<Vec2> UncoveredPoint(const Camera& camera, const Volume& volume) {
    const Bounds bounds = volume.WorldBounds();
    const Vec2 screen = Display::Current().Size();
    // Each share is a fraction of the box's size along the world's x and y, measured from its
    // middle. A box 2 high is tried at its middle, then 0.6 above it; 0.45 stays just inside the
    // edge at 0.5.
    for (const Vec2 share : {Vec2(0, 0), {0, 0.3f}, {0, -0.3f}, {0.3f, 0}, {-0.3f, 0}, {0, 0.45f}}) {
        const Vec2 pixel = camera.WorldToScreen(bounds.center + bounds.size * Vec3(share, 0));
        const bool isOnScreen = pixel.x >= 0 && pixel.y >= 0 && pixel.x < screen.x && pixel.y < screen.y;
        if (!isOnScreen || IsOverInterface(pixel))
            continue;
        if (const auto hit = Physics::Current().Cast(camera.RayThrough(pixel)); hit && hit->volume == &volume)
            return pixel;
    }
    return {};
}

bool PathMatches(const Object& object, std::string_view path) {
    auto names = Split(path, "/");
    if (names.empty() || names.back() != object.name)
        return false;
    // Climbs from the object to the root, and an ancestor that does not match is simply passed
    // over.
    for (const Object* at = &object; at && !names.empty(); at = at->Parent())
        if (at->name == names.back())
            names.pop_back();
    return names.empty();
}

}  // namespace

std::vector<ReachableControl> ReachableTargets() {
    auto targets = ReachableControls();
    const Camera* camera = Camera::Main();
    for (const Ref<Volume>& volume : Physics::Current().Volumes()) {
        // Without a main camera only the interface's controls are listed.
        const Tappable* tappable = camera && volume ? volume->Self().Get<Tappable>() : nullptr;
        if (!tappable || !tappable->AcceptsTap())
            continue;
        if (const auto pixel = UncoveredPoint(*camera, *volume))
            targets.push_back({&volume->Self(), "world", tappable->TapLabel(), pixel->x, pixel->y});
    }
    return targets;
}

std::optional<ReachableControl> FindTarget(std::string_view target) {
    const auto targets = ReachableTargets();
    for (const ReachableControl& one : targets)
        if (one.label == target)
            return one;
    // A second pass, so that a label anywhere in the list wins over a path that matches earlier.
    for (const ReachableControl& one : targets)
        if (PathMatches(*one.object, target))
            return one;
    return {};
}

}  // namespace quarn

/*
 * Turns finger events into a pressed state and taps, and restyles the control's placement to
 * match. The finger count and the time of the last release are all that the press effect is
 * computed from.
 */
#include "engine/ui/control.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/run_wide.h"
#include "engine/scene/world.h"

namespace quarn {

namespace {

constexpr float releaseSeconds = 0.12f;
/// Slate rather than plain grey, which looks brown among navy panels.
const Vec3 disabledShade{0.54f, 0.6f, 0.76f};

struct ControlEvents {
    Event<Control&> pressed;
};

void Darken(Color& tint, Vec3 shade) {
    tint = {tint.r * shade.x, tint.g * shade.y, tint.b * shade.z, tint.a};
}

}  // namespace

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable);
    schema.Field("dims", &Control::dims);
    schema.Field("pressScale", &Control::pressScale).Range(0.5, 1.5);
}

Event<Control&>& Control::Pressed() {
    return RunWide<ControlEvents>().pressed;
}

void Control::OnFingerDown(const PointerEvent&) {
    ++fingers;
}

void Control::OnFingerUp(const PointerEvent&) {
    // With two fingers down, lifting one leaves the control pressed.
    --fingers;
    releasedAt = Time().realNow;
}

void Control::OnFingerTap(const PointerEvent& event) {
    if (!interactable)
        return;
    Pressed().Raise(*this);
    OnTap(event);
}

void Control::Restyle(Placement& placement) const {
    if (!interactable) {
        // A placement that is already grey keeps its tint, so the shade is not applied twice.
        if (dims && placement.grey == 0) {
            placement.grey = 1;
            Darken(placement.tint, disabledShade);
        }
        return;
    }

    // Full under a finger, then fading: 0.03 s after the release it is 1 - 0.03 / 0.12 = 0.75, and
    // a pressScale of 0.95 gives a scale of 0.9625.
    const float depth = IsPressed() ? 1 : 1 - static_cast<float>(Time().realNow - releasedAt) / releaseSeconds;
    if (depth <= 0 || pressScale == 1)
        return;
    const float scale = std::lerp(1.0f, pressScale, depth);
    // The shift keeps the centre in place: at scale 0.95 a width of 200 starts 5 units further in.
    placement.toScreen = placement.toScreen * Transform2{{scale, 0}, {0, scale}, placement.size * (1 - scale) * 0.5f};
    Darken(placement.tint, Vec3(1 - 0.14f * depth));
}

}  // namespace quarn

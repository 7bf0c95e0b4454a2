// The weather of a scenery: one sun, the light from sky and ground, the fog and the sky's colours.
// The one that began to run last counts; with none, these defaults do.
#pragma once

#include "engine/math.h"
#include "engine/render/listed.h"

namespace quarn {

struct Lighting {
    /// Towards the sun, in the world.
    Vec3 sunDirection{-0.4f, 0.65f, 0.7f};
    Color sun{0.5f, 0.45f, 0.35f};
    /// On faces that look up, and on those that look down.
    Color ambient{0.64f, 0.68f, 0.77f};
    Color bounce{0.66f, 0.57f, 0.56f};
    /// Added along the outlines of rounded things.
    Color rim{0.2f, 0.22f, 0.26f};
    Color sky{0.27f, 0.58f, 0.93f};
    /// Also the colour of the sky at the horizon.
    Color fog{0.78f, 0.9f, 0.98f};
    /// The distances at which the fog begins and is complete.
    Vec2 fogRange{40, 160};
    /// The elevations, in degrees, between which `fog` turns into `sky`.
    Vec2 skyRange{0, 25};
};

class Light : public Listed<Light>, public Lighting {
public:
    static void Describe(Schema<Light>& schema);
};

}  // namespace quarn

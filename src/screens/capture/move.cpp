/*
 * Keys shift the target by one spacing and the object glides after it, so presses during a glide
 * add up.
 */
#include "screens/capture/move.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace quarn {

void Move::Describe(Schema<Move>& schema) {
    schema.Field("speed", &Move::speed).AtLeast(0);
    schema.Field("spacing", &Move::spacing);
}

void Move::OnStart() {
    pos = Self().Position();
}

void Move::OnFrame() {
    if (Input::Current().KeyWentDown("D"))
        pos.x -= spacing;
    if (Input::Current().KeyWentDown("A"))
        pos.x += spacing;

    const Vec3 way = pos - Self().Position();
    const float distance = glm::length(way);
    const float step = speed * Time().delta;
    // Lands exactly on the target when it is within one step. That also covers a distance of 0,
    // which must not reach the division.
    Self().SetPosition(distance <= step ? pos : Self().Position() + way * (step / distance));
}

}  // namespace quarn

/*
 * Enters a body in the list that `Physics::Step` moves when it is enabled, and removes it when
 * disabled.
 */
#include "engine/physics/body.h"

#include "engine/content/schema.h"
#include "engine/physics/physics.h"

namespace quarn {

void Body::Describe(Schema<Body>& schema) {
    schema.Field("velocity", &Body::velocity);
}

void Body::OnEnable() {
    Physics::Current().bodies.push_back(this);
}

void Body::OnDisable() {
    std::erase(Physics::Current().bodies, Ref<Body>(this));
}

}  // namespace quarn

// The room that an object takes up, for ray casts and contact.
#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace quarn {

class Volume : public Component {
public:
    /// In the object's own space.
    Vec3 center{0};
    /// Makes it a trigger.
    bool reportsContact = false;
    /// Raised at every physics step, for each other volume that this trigger touches.
    Event<Volume&> touching;

    static void Describe(Schema<Volume>& schema);

    void OnEnable() override;
    void OnDisable() override;

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const;
};

/// A turned box counts as the axis-aligned box around it.
class BoxVolume : public Volume {
public:
    Vec3 size{1};

    static void Describe(Schema<BoxVolume>& schema);

    Shape WorldShape() const override;
};

/// Stays upright, however its object is turned.
class CapsuleVolume : public Volume {
public:
    float radius = 0.5f;
    /// With both caps.
    float height = 2;

    static void Describe(Schema<CapsuleVolume>& schema);

    Shape WorldShape() const override;
};

}  // namespace quarn

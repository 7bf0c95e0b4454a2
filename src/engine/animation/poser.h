// Puts clips onto a tree of objects. It remembers the rest pose of all that it moves, and touches nothing else.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/ref.h"

namespace quarn {

class Object;
class Opacity;

class Poser {
public:
    /// Starts a pose: everything at rest.
    void Begin();
    /// Lays the clip, `seconds` after its start, over the pose.
    void Sample(Object& top, const Clip& clip, float seconds);
    /// Moves the objects. A `share` below 1 stops that far along the way from the held pose.
    void Apply(float share = 1);

    /// Holds the pose that was applied last, to fade from.
    void Hold();
    /// Puts everything back at rest and forgets it.
    void Release();

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = NoRotation();
        Vec3 scale{1};
        float opacity = 1;
    };

    struct Joint {
        Ref<Object> object;
        Ref<Opacity> opacity;
        bool moves = false, turns = false, scales = false;
        /// `rest` is absolute; the others are changes to it.
        Pose rest, now, held;
    };

    struct Binding {
        const Clip* clip;
        /// For each track its joint, or -1.
        std::vector<int> joints;
    };

    const Binding& Bind(Object& top, const Clip& clip);
    int JointFor(Object& object, const ClipTrack& track);

    std::vector<Joint> joints;
    std::vector<Binding> bindings;
};

}  // namespace quarn

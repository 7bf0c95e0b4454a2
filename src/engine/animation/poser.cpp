/*
 * Gathers samples of clips into one pose for each joint and writes it to the objects as a change
 * to their rest values. A frame calls Begin, then Sample for each clip, then Apply; where two
 * clips move the same channel, the later sample wins. Bind remembers which joint each track moves,
 * and JointFor records the rest values that Apply builds on. Hold saves the current pose as the
 * start of a blend, which Apply follows while its share is below 1.
 */
#include "engine/animation/poser.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/scene/object.h"
#include "engine/ui/opacity.h"

namespace quarn {
namespace {

template <class V>
V Between(V from, V to, float share) {
    return from + (to - from) * share;
}

Quat TurnBetween(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation, so flipping the sign when the dot
    // product is negative takes the shorter way round. A linear blend is not of unit length, hence
    // the normalising.
    return glm::normalize(Between(from, glm::dot(from, to) < 0 ? -to : to, share));
}

}  // namespace

void Poser::Begin() {
    for (Joint& joint : joints)
        joint.now = {};
}

void Poser::Sample(Object& top, const Clip& clip, float seconds) {
    const float time = clip.loop ? std::fmod(seconds, clip.length) : seconds;
    const Binding& binding = Bind(top, clip);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        // The index is -1 where the tree had no object of the track's name.
        if (binding.joints[i] < 0)
            continue;
        const ClipTrack& track = clip.tracks[i];
        Pose& pose = joints[binding.joints[i]].now;
        if (track.position)
            pose.position = track.position.At(time);
        if (track.rotation)
            pose.rotation = FromEulerDegrees(track.rotation.At(time));
        if (track.scale)
            pose.scale = track.scale.At(time);
        if (track.opacity)
            pose.opacity = track.opacity.At(time).x;
    }
}

void Poser::Apply(float share) {
    for (Joint& joint : joints) {
        Object* object = joint.object.Get();
        if (!object)
            continue;
        Pose& now = joint.now;
        if (share < 1) {
            const Pose& held = joint.held;
            // The blend replaces now, so a Hold in the middle of a fade saves the pose on screen
            // and the next fade starts there without a jump.
            now = {Between(held.position, now.position, share), TurnBetween(held.rotation, now.rotation, share),
                   Between(held.scale, now.scale, share), Between(held.opacity, now.opacity, share)};
        }
        if (joint.moves)
            object->SetLocalPosition(joint.rest.position + now.position);
        // The order matters: with the factors swapped, the clip would turn about the object's own
        // resting axes.
        if (joint.turns)
            object->SetLocalRotation(now.rotation * joint.rest.rotation);
        if (joint.scales)
            object->SetLocalScale(joint.rest.scale * now.scale);
        if (joint.opacity)
            joint.opacity->alpha = std::clamp(joint.rest.opacity * now.opacity, 0.0f, 1.0f);
    }
}

void Poser::Hold() {
    for (Joint& joint : joints)
        joint.held = joint.now;
}

void Poser::Release() {
    // An untouched pose applied in full restores the rest values, which must happen while the
    // joints still hold them.
    Begin();
    Apply();
    joints.clear();
    bindings.clear();
}

const Poser::Binding& Poser::Bind(Object& top, const Clip& clip) {
    // The lookup of names is done once for each clip, so a child added after that is not found
    // until Release clears the bindings.
    for (const Binding& binding : bindings)
        if (binding.clip == &clip)
            return binding;

    Binding binding{&clip, {}};
    for (const ClipTrack& track : clip.tracks) {
        Object* target = track.target.empty() ? &top : top.Find(track.target);
        binding.joints.push_back(target ? JointFor(*target, track) : -1);
    }
    return bindings.emplace_back(std::move(binding));
}

int Poser::JointFor(Object& object, const ClipTrack& track) {
    auto joint = std::ranges::find(joints, &object, [](const Joint& known) { return known.object.Get(); });
    if (joint == joints.end())
        joint = joints.insert(joint, {.object = &object});

    // Each channel's rest value is read when a clip first needs it; until then others are free to change it.
    if (track.position && !std::exchange(joint->moves, true))
        joint->rest.position = object.LocalPosition();
    // The exchange marks the channel as in use and reads the rest value only the first time; a
    // later read would take an animated value for the rest.
    if (track.rotation && !std::exchange(joint->turns, true))
        joint->rest.rotation = object.LocalRotation();
    if (track.scale && !std::exchange(joint->scales, true))
        joint->rest.scale = object.LocalScale();
    if (track.opacity && !joint->opacity) {
        Opacity* opacity = object.Get<Opacity>();
        joint->opacity = opacity ? opacity : &object.Add<Opacity>();
        joint->rest.opacity = joint->opacity->alpha;
    }
    // The index stays valid because joints are added only at the end, and Release clears joints
    // and bindings together.
    return static_cast<int>(joint - joints.begin());
}

}  // namespace quarn

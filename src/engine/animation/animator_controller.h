// The states of an animator, most urgent first: the first whose condition holds is the one that plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace quarn {

/// A test of one parameter, written "Show", "!Show", "Rating=3", "Speed>0.1" or "Speed&lt;2".
struct AnimatorCondition {
    enum class Test { Equal, Unequal, Above, Below };

    std::string parameter;
    Test test = Test::Unequal;
    float operand = 0;

    bool HoldsFor(float value) const;
};

void ParseValue(std::string_view text, AnimatorCondition& value);

struct AnimatorState {
    /// Also names the state's clip slot, for `Animator::ReplaceClip`.
    std::string name;
    /// None means the rest pose.
    const AnimationClip* clip = nullptr;
    /// Plays along on the animator's own clock and moves what `clip` leaves alone: eyelids, wings, a tail.
    const AnimationClip* overlay = nullptr;
    /// All must hold.
    std::vector<AnimatorCondition> when;
    /// If set, the state begins on this trigger and lasts until its clip is over.
    std::string trigger;
    /// Seconds of blending from the pose before.
    float fade = 0.1f;

    static void Describe(Schema<AnimatorState>& schema);
};

class AnimatorController : public Definition {
public:
    std::vector<AnimatorState> states;

    static void Describe(Schema<AnimatorController>& schema);
};

}  // namespace quarn

// The states of an animator, most urgent first: the first whose condition holds is the one that plays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace quarn {

/// A test of one parameter, written "Show", "!Show", "Rating=3", "Speed>0.1" or "Speed&lt;2".
struct ChartCondition {
    enum class Test { Equal, Unequal, Above, Below };

    std::string parameter;
    Test test = Test::Unequal;
    float operand = 0;

    bool HoldsFor(float value) const;
};

void ParseValue(std::string_view text, ChartCondition& value);

struct ChartState {
    /// Also names the state's clip slot, for `Animator::ReplaceClip`.
    std::string name;
    /// None means the rest pose.
    const Clip* clip = nullptr;
    /// Plays along on the animator's own clock and moves what `clip` leaves alone: eyelids, wings, a tail.
    const Clip* overlay = nullptr;
    /// All must hold.
    std::vector<ChartCondition> when;
    /// If set, the state begins on this trigger and lasts until its clip is over.
    std::string trigger;
    /// Seconds of blending from the pose before.
    float fade = 0.1f;

    static void Describe(Schema<ChartState>& schema);
};

class StateChart : public Definition {
public:
    std::vector<ChartState> states;

    static void Describe(Schema<StateChart>& schema);
};

}  // namespace quarn

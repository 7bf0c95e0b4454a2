/*
 * Turns parameters and triggers into a playing state and poses the object's tree. Setters only
 * record what changed; Advance then lets Choose pick the first state that may play, restarts or
 * continues it, plays the sounds that fell due and has the poser sample and apply the clips. Two
 * times run side by side: stateTime starts over with each state, while clock runs on through state
 * changes for the overlays.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/content/schema.h"
#include "engine/run_wide.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

/// Hands out well-spread head starts of up to a second, without drawing on the game's random numbers.
struct Stagger {
    float next = 0;

    // Returns the current value, then steps on by 0.618 and keeps the fraction: 0, 0.618, 0.236,
    // 0.854 and so on, so animators enabled one after another start far apart.
    float Take() { return std::exchange(next, std::fmod(next + 0.618f, 1.0f)); }
};

}  // namespace

void Animator::Replacement::Describe(Schema<Replacement>& schema) {
    schema.Field("state", &Replacement::state).Required();
    schema.Field("clip", &Replacement::clip);
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("chart", &Animator::chart);
    schema.Field("replacements", &Animator::replacements);
    schema.Field("realTime", &Animator::realTime);
    schema.Field("stagger", &Animator::stagger);
}

void Animator::SetChart(const StateChart* value) {
    if (std::exchange(chart, value) == value)
        return;
    // The old state belongs to the previous chart. If the new chart offers no state, null would
    // equal null in Advance, and without mustRestart a settled old pose would stay on screen.
    state = nullptr;
    mustRestart = true;
}

void Animator::ReplaceClip(std::string_view stateName, const Clip* clip) {
    if (auto found = std::ranges::find(replacements, stateName, &Replacement::state); found != replacements.end())
        found->clip = clip;
    else
        replacements.push_back({std::string(stateName), clip});
    // A settled pose is not sampled again, so the flag is what makes the new clip show.
    mustRestart |= StateName() == stateName;
}

void Animator::SetNumber(std::string_view name, float value) {
    auto found = std::ranges::find(parameters, name, &NamedValue::name);
    if (found == parameters.end())
        parameters.push_back({std::string(name), value});
    else if (std::exchange(found->value, value) == value)
        return;
    mustRestart |= state && !Allows(*state);
}

float Animator::Parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &NamedValue::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::FireTrigger(const std::string& name) {
    CancelTrigger(name);
    triggers.push_back(name);
}

void Animator::CancelTrigger(std::string_view name) {
    std::erase(triggers, name);
}

std::string_view Animator::StateName() const {
    return state ? state->name : std::string_view();
}

void Animator::OnEnable() {
    headStart = stagger ? RunWide<Stagger>().Take() : 0;
    clock = headStart;
    state = nullptr;
    // Poses the tree at once instead of waiting for OnLateFrame. As state is null, the first pose
    // comes without a fade.
    Advance(0);
}

void Animator::OnDisable() {
    poser.Release();
    state = nullptr;
}

void Animator::OnLateFrame() {
    Advance(realTime ? Time().realDelta : Time().delta);
}

const Clip* Animator::ClipOf(const ChartState& of) const {
    const auto found = std::ranges::find(replacements, of.name, &Replacement::state);
    // A replacement counts even when its clip is null: the state then has no clip, rather than
    // falling back to the chart's.
    return found == replacements.end() ? of.clip : found->clip;
}

bool Animator::Allows(const ChartState& candidate) const {
    return std::ranges::all_of(candidate.when, [this](const ChartCondition& condition) {
        return condition.HoldsFor(Parameter(condition.parameter));
    });
}

bool Animator::IsTriggered(const ChartState& candidate) const {
    return std::ranges::find(triggers, candidate.trigger) != triggers.end();
}

const ChartState* Animator::Choose() const {
    if (!chart)
        return nullptr;
    const Clip* playing = state ? ClipOf(*state) : nullptr;
    // Triggers last for one Advance, so a triggered state stays eligible through this until its
    // clip's length is reached. It gets no priority: a state earlier in the chart still wins.
    const ChartState* unfinished = playing && stateTime < playing->length ? state : nullptr;
    for (const ChartState& candidate : chart->states)
        if ((candidate.trigger.empty() || IsTriggered(candidate) || &candidate == unfinished) && Allows(candidate))
            return &candidate;
    return nullptr;
}

void Animator::Advance(float seconds) {
    clock += seconds;
    const float before = std::exchange(stateTime, stateTime + seconds);

    const ChartState* chosen = Choose();
    // A fired trigger restarts its state even if that state is already playing.
    if (chosen != state || mustRestart || (chosen && IsTriggered(*chosen))) {
        // Has to come before Begin resets the pose, since the fade starts from what is saved here.
        poser.Hold();
        // The first pose is shown as it is: a fade from rest would flash a page that starts out hidden.
        fadeLength = state && chosen ? chosen->fade : 0;
        state = chosen;
        stateTime = 0;
        mustRestart = false;
        isSettled = false;
    } else if (const Clip* playing = state ? ClipOf(*state) : nullptr) {
        // Uses the same offset as the sampling below, so a staggered loop's sounds keep in step
        // with its pose.
        const float start = playing->loop ? headStart : 0;
        playing->PlaySounds(Self(), start + before, start + stateTime);
    }
    triggers.clear();
    if (isSettled)
        return;

    const Clip* clip = state ? ClipOf(*state) : nullptr;
    const Clip* overlay = state ? state->overlay : nullptr;
    poser.Begin();
    // The overlay is sampled first so that the clip overwrites any channel both of them move.
    if (overlay)
        poser.Sample(Self(), *overlay, static_cast<float>(std::fmod(clock, overlay->length)));
    if (clip)
        poser.Sample(Self(), *clip, clip->loop ? stateTime + headStart : stateTime);
    // With a fade of 0.1 and stateTime at 0.025, the share is 0.25. A fade of 0 takes the other
    // branch, so nothing is divided by zero.
    poser.Apply(stateTime < fadeLength ? stateTime / fadeLength : 1);
    // Overlays and loops keep the pose moving, so they never settle. Otherwise the fade must be
    // over and the clip, if there is one, at its end.
    isSettled = !overlay && stateTime >= fadeLength && (!clip || (!clip->loop && stateTime >= clip->length));
}

}  // namespace quarn

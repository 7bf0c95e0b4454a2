// Plays on its object's tree whichever state of a controller its parameters choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/poser.h"
#include "engine/scene/component.h"

namespace quarn {

class Animator : public Component {
public:
    struct Replacement {
        std::string state;
        const AnimationClip* clip = nullptr;

        static void Describe(Schema<Replacement>& schema);
    };

    /// Ignores pause and fast-forward, as the interface should.
    bool realTime = false;
    float speed = 1;
    /// Starts its loops a little out of step with other animators, so that a crowd does not breathe as one.
    bool stagger = false;

    static void Describe(Schema<Animator>& schema);

    const AnimatorController* Controller() const { return controller; }
    void SetController(const AnimatorController* value);
    /// This animator alone plays `clip` in the state of that name, from its start if the state is playing.
    void ReplaceClip(std::string_view stateName, const AnimationClip* clip);

    /// Parameters need no declaring, start at 0 and are kept while the animator is inactive. A state whose condition
    /// is broken and restored between two frames starts again.
    void SetFlag(std::string_view name, bool value) { SetReal(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetReal(name, static_cast<float>(value)); }
    void SetReal(std::string_view name, float value);
    float Parameter(std::string_view name) const;
    /// Counts for the next frame only.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);

    /// Empty while no state is playing.
    std::string_view StateName() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct NamedValue {
        std::string name;
        float value;
    };

    const AnimationClip* ClipOf(const AnimatorState& of) const;
    bool Allows(const AnimatorState& candidate) const;
    bool IsTriggered(const AnimatorState& candidate) const;
    const AnimatorState* Choose() const;
    void Advance(float seconds);

    const AnimatorController* controller = nullptr;
    std::vector<Replacement> replacements;
    std::vector<NamedValue> parameters;
    std::vector<std::string> triggers;
    Poser poser;
    const AnimatorState* state = nullptr;
    float stateTime = 0;
    float fadeLength = 0;
    float headStart = 0;
    double clock = 0;
    bool mustRestart = false;
    /// The pose will not change until the state does.
    bool isSettled = false;
};

}  // namespace quarn

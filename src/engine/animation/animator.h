// Plays on its object's tree whichever state of a chart its parameters choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/poser.h"
#include "engine/animation/state_chart.h"
#include "engine/scene/component.h"

namespace quarn {

class Animator : public Component {
public:
    struct Replacement {
        std::string state;
        const Clip* clip = nullptr;

        static void Describe(Schema<Replacement>& schema);
    };

    /// Ignores pause and fast-forward, as the interface should.
    bool realTime = false;
    /// Starts its loops a little out of step with other animators, so that a crowd does not breathe as one.
    bool stagger = false;

    static void Describe(Schema<Animator>& schema);

    void SetChart(const StateChart* value);
    /// This animator alone plays `clip` in the state of that name, from its start if the state is playing.
    void ReplaceClip(std::string_view stateName, const Clip* clip);

    /// Parameters need no declaring, start at 0 and are kept while the animator is inactive. A state whose condition
    /// is broken and restored between two frames starts again.
    void SetFlag(std::string_view name, bool value) { SetNumber(name, value ? 1 : 0); }
    void SetNumber(std::string_view name, float value);
    float Parameter(std::string_view name) const;
    /// Counts for the next frame only.
    void FireTrigger(const std::string& name);
    void CancelTrigger(std::string_view name);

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

    const Clip* ClipOf(const ChartState& of) const;
    bool Allows(const ChartState& candidate) const;
    bool IsTriggered(const ChartState& candidate) const;
    const ChartState* Choose() const;
    void Advance(float seconds);

    const StateChart* chart = nullptr;
    std::vector<Replacement> replacements;
    std::vector<NamedValue> parameters;
    std::vector<std::string> triggers;
    Poser poser;
    const ChartState* state = nullptr;
    float stateTime = 0;
    float fadeLength = 0;
    float headStart = 0;
    double clock = 0;
    bool mustRestart = false;
    /// The pose will not change until the state does.
    bool isSettled = false;
};

}  // namespace quarn

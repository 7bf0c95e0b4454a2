// Plays one clip on its object's tree whenever it is enabled: a page's entrance, a spinner, a swaying prop.
#pragma once

#include "engine/animation/poser.h"
#include "engine/scene/component.h"

namespace quarn {

class ClipPlayer : public Component {
public:
    const Clip* clip = nullptr;
    /// Ignores pause and fast-forward, as the interface should.
    bool realTime = false;
    float speed = 1;
    /// Seconds for which the first pose is held.
    float delay = 0;

    static void Describe(Schema<ClipPlayer>& schema);

    /// Starts again from the beginning.
    void Play();
    bool IsPlaying() const { return isPlaying; }

    void OnEnable() override { Play(); }
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Show();

    Poser poser;
    float time = 0;
    bool isPlaying = false;
};

}  // namespace quarn

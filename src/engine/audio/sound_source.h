// Plays one sound or piece of music from a scene. Sound has no position: it is heard the same everywhere.
#pragma once

#include "engine/content/definition.h"
#include "engine/scene/component.h"

namespace quarn {

class SoundSource : public Component {
public:
    Sound sound;
    bool playOnEnable = false;

    static void Describe(Schema<SoundSource>& schema);

    void OnEnable() override;
    /// A loop ends with its source; any other sound rings out.
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    /// From the beginning, also when it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1; a change is heard at once.
    float Volume() const { return volume; }
    void SetVolume(float value);

    bool Loop() const { return loop; }
    /// Switching it off lets the present round run out; switching it on counts from the next `Play`.
    void SetLoop(bool value);

private:
    float volume = 1;
    bool loop = false;
    int voice = 0;
};

}  // namespace quarn

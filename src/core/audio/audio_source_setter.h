// Plays a sound at the level of its channel, either through the object's sound source or once, on its own.
#pragma once

#include <vector>

#include "core/audio/audio_component.h"
#include "engine/content/definition.h"

namespace quarn {

class SoundSource;

class AudioSourceSetter : public AudioComponent {
public:
    /// A sound played "at a point" has no source: it keeps the level it began with and outlives the object.
    enum class PlayMode { PlayClipAtAudioSource, PlayClipAtPoint };

    PlayMode playMode = PlayMode::PlayClipAtAudioSource;
    bool playOnAwake = true;
    std::vector<Sound> randomClips;

    static void Describe(Schema<AudioSourceSetter>& schema);

    void OnCreate() override;
    void OnFrame() override;

    void Play();

private:
    Ref<SoundSource> cacheAudioSource;
};

constexpr const char* EnumNames(AudioSourceSetter::PlayMode) {
    return "PlayClipAtAudioSource PlayClipAtPoint";
}

}  // namespace quarn

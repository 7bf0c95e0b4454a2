#include "core/audio/audio_source_setter.h"

#include "core/audio/audio_manager.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"

namespace quarn {

void AudioSourceSetter::Describe(Schema<AudioSourceSetter>& schema) {
    schema.Base<AudioComponent>();
    schema.Field("playMode", &AudioSourceSetter::playMode);
    schema.Field("playOnAwake", &AudioSourceSetter::playOnAwake);
    schema.Field("randomClips", &AudioSourceSetter::randomClips);
    schema.Action("Play", &AudioSourceSetter::Play);
}

void AudioSourceSetter::OnCreate() {
    if (playMode == PlayMode::PlayClipAtAudioSource) {
        cacheAudioSource = Self().Get<SoundSource>();
        if (!cacheAudioSource)
            cacheAudioSource = &Self().Add<SoundSource>();
        cacheAudioSource->Stop();
        // Whoever starts the source before the first frame must not be heard at full volume.
        cacheAudioSource->SetVolume(ChannelLevel());
    }
    if (playOnAwake)
        Play();
}

void AudioSourceSetter::OnFrame() {
    if (cacheAudioSource)
        cacheAudioSource->SetVolume(ChannelLevel());
}

void AudioSourceSetter::Play() {
    if (!AudioManager::Singleton())
        return;

    // A single clip draws no number, so that a tap's sound leaves the game's luck alone.
    const int count = static_cast<int>(randomClips.size());
    Sound clip;
    if (count > 0)
        clip = randomClips[count == 1 ? 0 : Platform::Current().random.Range(0, count)];

    if (!cacheAudioSource) {
        Mixer::Current().Play(clip, ChannelLevel());
        return;
    }
    if (clip)
        cacheAudioSource->sound = clip;
    cacheAudioSource->SetVolume(ChannelLevel());
    cacheAudioSource->Play();
}

}  // namespace quarn

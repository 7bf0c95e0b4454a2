/*
 * Ties a component to at most one voice of the mixer, which does the playing; volume and loop are
 * kept here too, for the next start.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/mixer.h"
#include "engine/content/schema.h"

namespace quarn {

void SoundSource::Describe(Schema<SoundSource>& schema) {
    schema.Field("sound", &SoundSource::sound);
    schema.Field("volume", &SoundSource::volume).Range(0, 1);
    schema.Field("loop", &SoundSource::loop);
    schema.Field("playOnEnable", &SoundSource::playOnEnable);
    schema.Action("Play", &SoundSource::Play);
}

void SoundSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void SoundSource::OnDisable() {
    // After `SetLoop(false)` this no longer cuts off the round that is running out.
    if (loop)
        Stop();
}

void SoundSource::Play() {
    // The old voice must go first, as its number is about to be overwritten and nothing here could
    // stop it afterwards.
    Stop();
    voice = Mixer::Current().Play(sound, volume, loop);
}

void SoundSource::Stop() {
    Mixer::Current().Stop(voice);
    voice = 0;
}

bool SoundSource::IsPlaying() const {
    return Mixer::Current().IsPlaying(voice);
}

void SoundSource::SetVolume(float value) {
    if (value == volume)
        return;
    volume = value;
    Mixer::Current().SetVolume(voice, volume);
}

void SoundSource::SetLoop(bool value) {
    loop = value;
    if (!loop)
        Mixer::Current().StopLooping(voice);
}

}  // namespace quarn

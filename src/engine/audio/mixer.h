// The run's one sound output. It is silent, and reads no file, until a device has been opened.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/definition.h"
#include "engine/scene/event.h"

namespace quarn {

class SoundDevice;

class Mixer {
public:
    /// One playing of a sound. 0 is none, and a voice that has ended is ignored wherever it is passed.
    using Voice = int;

    Mixer();
    ~Mixer();

    static Mixer& Current();

    /// Opening takes a moment, so the windowed game calls it after its first frame; loops that were started earlier
    /// begin then. Answers false, and stays silent, on a machine without sound.
    bool OpenDevice();

    /// Scales all sound, from 0 to 1.
    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float volume);
    /// A paused listener holds every sound where it is, those that start meanwhile too, and hears nothing. The voices
    /// go on: they are playing, and can be stopped.
    bool IsListenerPaused() const { return isListenerPaused; }
    void SetListenerPaused(bool paused);

    /// Without a device a sound that does not loop is over at once.
    Voice Play(const Sound& sound, float volume = 1, bool loop = false);
    void Stop(Voice voice);
    /// Lets a loop run to the end of its round.
    void StopLooping(Voice voice);
    void SetVolume(Voice voice, float volume);
    bool IsPlaying(Voice voice) const;

    /// Every sound as it starts, with its own volume, whether or not it can be heard.
    Event<const Sound&, float> played;

private:
    struct Playing {
        Voice voice;
        Sound sound;
        float volume;
        bool loop;
        int track;  ///< The device's, or `SoundDevice::noTrack`.
    };

    Playing* Find(Voice voice);
    bool HasEnded(const Playing& entry) const;
    void StartOnDevice(Playing& entry);

    std::unique_ptr<SoundDevice> device;
    std::vector<Playing> playing;
    float listenerVolume = 1;
    bool isListenerPaused = false;
    Voice lastVoice = 0;
};

}  // namespace quarn

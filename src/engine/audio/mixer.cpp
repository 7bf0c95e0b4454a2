/*
 * Keeps a list of voices, with or without a device, and hands them to the device once it is open.
 * A voice is a number that is looked up at each call, so a stale one finds nothing or an ended
 * sound. An entry has a track only if the device gave it one, so code that has checked the track
 * can use the device.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/content/content.h"
#include "engine/run_wide.h"

namespace quarn {

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Mixer& Mixer::Current() {
    return RunWide<Mixer>();
}

bool Mixer::OpenDevice() {
    if (device)
        return true;
    device = SoundDevice::Open();
    if (!device)
        return false;
    device->SetPaused(isListenerPaused);
    // Only loops are begun late; a sound that does not loop and has no track has ended already.
    for (Playing& entry : playing)
        if (entry.loop)
            StartOnDevice(entry);
    return true;
}

void Mixer::SetListenerVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    // Sets each voice to its own volume again, so that the device gets the new product: 0.5 at a
    // listener volume of 0.4 plays at 0.2.
    for (const Playing& entry : playing)
        SetVolume(entry.voice, entry.volume);
}

void Mixer::SetListenerPaused(bool paused) {
    isListenerPaused = paused;
    if (device)
        device->SetPaused(paused);
}

Mixer::Voice Mixer::Play(const Sound& sound, float volume, bool loop) {
    if (!sound)
        return 0;
    // Must come before the new entry is added: a sound that does not loop and has no track yet
    // would count as ended.
    std::erase_if(playing, [this](const Playing& entry) { return HasEnded(entry); });
    const Voice voice = ++lastVoice;
    playing.push_back({voice, sound, volume, loop, SoundDevice::noTrack});
    if (device)
        StartOnDevice(playing.back());
    played.Raise(sound, volume);
    return voice;
}

void Mixer::StartOnDevice(Playing& entry) {
    const int track =
        device->Play(Content::Current().PathOf(entry.sound.path), entry.volume * listenerVolume, entry.loop);
    // Whichever voice had the track has been cut off.
    for (Playing& other : playing)
        if (track != SoundDevice::noTrack && other.track == track) {
            // Clearing both makes `HasEnded` true. With its loop still set the old voice would
            // count as playing, and with its track it would steer the new sound.
            other.track = SoundDevice::noTrack;
            other.loop = false;
        }
    entry.track = track;
}

void Mixer::Stop(Voice voice) {
    if (Playing* entry = Find(voice); entry && entry->track != SoundDevice::noTrack)
        device->Stop(entry->track);
    std::erase_if(playing, [voice](const Playing& entry) { return entry.voice == voice; });
}

void Mixer::StopLooping(Voice voice) {
    Playing* entry = Find(voice);
    if (!entry || !entry->loop)
        return;
    // Without a track this alone ends the voice.
    entry->loop = false;
    if (entry->track != SoundDevice::noTrack)
        device->StopLooping(entry->track);
}

void Mixer::SetVolume(Voice voice, float volume) {
    Playing* entry = Find(voice);
    if (!entry)
        return;
    entry->volume = volume;
    if (entry->track != SoundDevice::noTrack)
        device->SetVolume(entry->track, volume * listenerVolume);
}

bool Mixer::IsPlaying(Voice voice) const {
    const auto entry = std::ranges::find(playing, voice, &Playing::voice);
    return entry != playing.end() && !HasEnded(*entry);
}

Mixer::Playing* Mixer::Find(Voice voice) {
    const auto entry = std::ranges::find(playing, voice, &Playing::voice);
    return entry != playing.end() ? &*entry : nullptr;
}

bool Mixer::HasEnded(const Playing& entry) const {
    return entry.track == SoundDevice::noTrack ? !entry.loop : !device->IsPlaying(entry.track);
}

}  // namespace quarn

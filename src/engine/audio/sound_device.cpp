#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/platform/log.h"

namespace quarn {
namespace {

constexpr int sampleRate = 44100;
constexpr int channelCount = 2;
constexpr int bufferFrames = 1024;
constexpr int bytesPerSecond = sampleRate * channelCount * sizeof(std::int16_t);
/// Starts closer together than this are heard as one.
constexpr std::uint64_t togetherMilliseconds = 30;
constexpr std::uintmax_t longestKeptFile = 256 * 1024;

int DeviceVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

/// Holds neither when the file could not be read, so that it is reported once.
struct SoundDevice::Clip {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

SoundDevice::SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channelCount, bufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(streamTrack);
    return std::make_unique<SoundDevice>();
}

SoundDevice::~SoundDevice() {
    // Freeing a stream that is fading out would wait for the fade.
    Mix_HaltMusic();
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SoundDevice::Clip& SoundDevice::ClipOf(const std::string& path) {
    auto& clip = clips[path];
    if (clip)
        return *clip;

    clip = std::make_unique<Clip>();
    std::error_code unreadable;
    if (std::filesystem::file_size(path, unreadable) > longestKeptFile)
        clip->stream.reset(Mix_LoadMUS(path.c_str()));
    else
        clip->samples.reset(Mix_LoadWAV(path.c_str()));
    if (!clip->samples && !clip->stream)
        Log::Warning("Cannot play " + path + ": " + Mix_GetError());
    return *clip;
}

int SoundDevice::FreeTrack() const {
    const int idle = Mix_GroupAvailable(-1);
    return idle >= 0 ? idle : std::max(0, Mix_GroupOldest(-1));
}

int SoundDevice::Play(const std::string& path, float volume, bool loop) {
    const Clip& clip = ClipOf(path);
    if (!clip.samples && !clip.stream)
        return noTrack;

    // A skill that hits five targets at once would be five times as loud, and distort.
    for (int track = 0; track < streamTrack && !loop; ++track)
        if (IsPlaying(track) && Mix_GetChunk(track) == clip.samples.get() &&
            SDL_GetTicks64() - rounds[track].startMilliseconds < togetherMilliseconds)
            return noTrack;

    const int track = clip.stream ? streamTrack : FreeTrack();
    Stop(track);
    SetVolume(track, volume);
    const int repeats = loop ? -1 : 0;
    if ((clip.stream ? Mix_PlayMusic(clip.stream.get(), repeats)
                     : Mix_PlayChannel(track, clip.samples.get(), repeats)) < 0)
        return noTrack;

    // Starting a track takes it out of the pause, so it is put back at once.
    if (isPaused && clip.stream)
        Mix_PauseMusic();
    else if (isPaused)
        Mix_Pause(track);

    const double seconds =
        clip.stream ? Mix_MusicDuration(clip.stream.get()) : static_cast<double>(clip.samples->alen) / bytesPerSecond;
    rounds[track] = {SDL_GetTicks64(), static_cast<std::uint64_t>(std::max(1.0, seconds * 1000))};
    return track;
}

void SoundDevice::Stop(int track) {
    if (track == streamTrack)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(track);
}

void SoundDevice::StopLooping(int track) {
    // The library cannot take back a loop, so the track is given the time that is left of its round.
    const auto [start, length] = rounds[track];
    const int left = static_cast<int>(length - (SDL_GetTicks64() - start) % length);
    if (track == streamTrack)
        Mix_FadeOutMusic(left);
    else
        Mix_ExpireChannel(track, left);
}

void SoundDevice::SetVolume(int track, float volume) {
    if (track == streamTrack)
        Mix_VolumeMusic(DeviceVolume(volume));
    else
        Mix_Volume(track, DeviceVolume(volume));
}

bool SoundDevice::IsPlaying(int track) const {
    return (track == streamTrack ? Mix_PlayingMusic() : Mix_Playing(track)) != 0;
}

void SoundDevice::SetPaused(bool paused) {
    isPaused = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace quarn

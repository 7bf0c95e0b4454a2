// The machine's sound output, as numbered tracks. Short sounds are kept in memory; a long one is streamed from its
// file, and only one such plays at a time.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace quarn {

class SoundDevice {
public:
    static constexpr int noTrack = -1;

    /// None when the machine has no sound.
    static std::unique_ptr<SoundDevice> Open();
    /// Use `Open`.
    SoundDevice();
    ~SoundDevice();

    /// Answers the track, which may be taken from an earlier sound; `noTrack` when the file cannot be played
    /// or has only just been started.
    int Play(const std::string& path, float volume, bool loop);
    void Stop(int track);
    void StopLooping(int track);
    void SetVolume(int track, float volume);
    /// A paused track still counts as playing.
    bool IsPlaying(int track) const;
    /// Holds every track, and those that start meanwhile.
    void SetPaused(bool paused);

private:
    struct Clip;
    struct Round {
        std::uint64_t startMilliseconds = 0;
        std::uint64_t lengthMilliseconds = 1;
    };

    static constexpr int streamTrack = 24;

    const Clip& ClipOf(const std::string& path);
    int FreeTrack() const;

    std::map<std::string, std::unique_ptr<Clip>> clips;
    std::array<Round, streamTrack + 1> rounds;
    bool isPaused = false;
};

}  // namespace quarn

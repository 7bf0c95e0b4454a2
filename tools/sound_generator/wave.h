// A stretch of mono sound that grows as more is mixed into it.
#pragma once

#include <string>
#include <vector>

namespace quarn {

constexpr int sampleRate = 22050;

struct Wave {
    std::vector<double> samples;

    /// Mixes `other` in, starting `at` seconds from the beginning.
    Wave& Add(const Wave& other, double at = 0, double gain = 1);
    /// Rounds off the peaks, which makes an impact denser. 1 is gentle, 4 is harsh.
    Wave& Saturate(double drive);
    /// Adds the sound of a hall, `share` as loud as the dry sound.
    Wave& Reverberate(double share);
    Wave& Normalize(double peak);
    /// Drops the inaudible end and fades out what is left of it.
    Wave& Trim();
    /// Folds whatever rings on after `seconds` back onto the beginning, so that the loop has no seam.
    Wave& Loop(double seconds);

    /// As a 16-bit WAV file. Throws `std::runtime_error`.
    void Save(const std::string& path) const;
};

std::size_t SampleCount(double seconds);

}  // namespace quarn

/*
 * Holds the operations that mix, shape and store a wave. The shaping methods change the samples in
 * place and return the wave, so calls can be chained and take effect in the order written. Values
 * may go beyond 1 while layers are being mixed; Normalize sets the final level and Save clips
 * whatever is still outside.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace quarn {
namespace {

double PeakOf(const std::vector<double>& samples) {
    // Not zero, so that Normalize can divide by the peak of a silent or empty wave.
    double peak = 1e-9;
    for (double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// An echo that repeats every `delay` samples, a little duller each time.
Wave Echoes(const Wave& dry, std::size_t delay) {
    Wave echoes{std::vector<double>(dry.samples.size())};
    double dulled = 0;
    for (std::size_t i = delay; i < dry.samples.size(); ++i) {
        // Averages the echo with what came before it, which takes off the treble. A single click
        // of 1 comes back as 1 after `delay` samples and as 0.8 * 0.6 = 0.48 after twice that.
        dulled += 0.6 * (echoes.samples[i - delay] - dulled);
        echoes.samples[i] = dry.samples[i - delay] + 0.8 * dulled;
    }
    return echoes;
}

/// Smears separate echoes into a wash without colouring them.
void Diffuse(Wave& wave, std::size_t delay) {
    std::vector<double> line(delay);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = wave.samples[i] + 0.6 * delayed;
        // An all-pass filter: a click of 1 becomes -0.6, then 0.64, then 0.384, but each frequency
        // keeps its strength overall.
        wave.samples[i] = delayed - 0.6 * line[i % delay];
    }
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

// The time must not be negative, since the result is unsigned.
std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

Wave& Wave::Add(const Wave& other, double at, double gain) {
    const std::size_t start = SampleCount(at);
    // Only ever lengthens the wave; a gap before a late start is filled with silence.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i] * gain;
    return *this;
}

Wave& Wave::Saturate(double drive) {
    // Scaling first makes `drive` act the same on quiet and loud waves. The peak ends at
    // tanh(`drive`), about 0.76 for a drive of 1.
    Normalize(drive);
    for (double& sample : samples)
        sample = std::tanh(sample);
    return *this;
}

Wave& Wave::Reverberate(double share) {
    // Makes room for the tail first, because Echoes returns a wave no longer than the one it gets.
    samples.resize(samples.size() + SampleCount(1.5));
    Wave hall;
    // The delays are primes, so the repeats of different echoes seldom fall together.
    for (std::size_t delay : {601, 691, 773, 857, 947, 1061})
        hall.Add(Echoes(*this, delay), 0, 0.25);
    for (std::size_t delay : {223, 83})
        Diffuse(hall, delay);
    return Add(hall, 0, share);
}

Wave& Wave::Normalize(double peak) {
    const double gain = peak / PeakOf(samples);
    for (double& sample : samples)
        sample *= gain;
    return *this;
}

Wave& Wave::Trim() {
    const double inaudible = PeakOf(samples) * 0.004;
    while (!samples.empty() && std::abs(samples.back()) < inaudible)
        samples.pop_back();
    const std::size_t fade = samples.size() / 10;
    // The last sample is multiplied by 0 and earlier ones by more, so the cut ends in silence, not
    // a click.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
    return *this;
}

Wave& Wave::Loop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    // What rings on past the end is added to the start, as if the previous round were still
    // sounding. The length must be at least one sample.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

void Wave::Save(const std::string& path) const {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 more bytes of header and the data. 1000 samples give 2000
    // bytes of data and 2036 here.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // The size of the format that follows.
    PutLittleEndian(bytes, 1, 2);   // Uncompressed.
    PutLittleEndian(bytes, 1, 2);   // Channels.
    PutLittleEndian(bytes, sampleRate, 4);
    PutLittleEndian(bytes, sampleRate * 2, 4);  // Bytes a second.
    PutLittleEndian(bytes, 2, 2);               // Bytes a sample.
    PutLittleEndian(bytes, 16, 2);              // Bits a sample.
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    // Without the clamp a value above 1 would wrap round to a negative sample.
    for (double sample : samples)
        PutLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)), 2);

    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a failed write while it can still be reported.
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path);
}

}  // namespace quarn

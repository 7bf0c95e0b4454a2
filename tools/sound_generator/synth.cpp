/*
 * Makes the raw waves, sample by sample. Tone sums the decaying overtones of an instrument, Noise
 * pushes random values through a sliding filter, and Thump is a single sine whose pitch drops.
 * Each sliding sound takes its pitch from Slide, and both Tone and Thump add up their phase step
 * by step so that a changing pitch leaves no jumps.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quarn {
namespace {

constexpr double turn = 2 * std::numbers::pi;
/// Anything higher would fold back as a false note.
constexpr double highestHertz = sampleRate * 0.45;

// Equal shares cover equal musical intervals: halfway from 200 to 800 is 400, not 500. Both ends
// must be above zero.
double Slide(double from, double to, double share) {
    return from * std::pow(to / from, share);
}

/// The overtones of a bowed or blown note; the higher the `rolloff`, the darker.
std::vector<Overtone> Harmonics(int count, double rolloff, double decay) {
    std::vector<Overtone> overtones;
    // For the brass, the second overtone has a level of 0.7 * 2^-1.15, about 0.32, and dies away
    // twice as fast as the first.
    for (int i = 1; i <= count; ++i)
        overtones.push_back({static_cast<double>(i), 0.7 * std::pow(i, -rolloff), decay * i});
    return overtones;
}

/// Doubles each overtone slightly out of tune, as several players would.
std::vector<Overtone> Ensemble(const std::vector<Overtone>& solo) {
    std::vector<Overtone> overtones;
    for (auto [ratio, level, decay] : solo) {
        // At 440 hertz the pair lies at about 438.7 and 441.3, which beats some 2.6 times a
        // second. The two levels add up to the solo's.
        overtones.push_back({ratio * 0.997, level * 0.6, decay});
        overtones.push_back({ratio * 1.003, level * 0.4, decay});
    }
    return overtones;
}

}  // namespace

// The values after the overtones are attack, release and vibrato. Some of these instruments are
// built by function calls at start-up, so a global in another source file must not use them while
// it is being initialized.
const Instrument bass{{{1, 1, 1.5}, {2, 0.6, 3}, {3, 0.35, 5}, {4, 0.2, 8}, {5, 0.1, 11}}, 0.006, 0.05};
const Instrument bell{{{1, 1, 4}, {2, 0.35, 6}, {3.01, 0.2, 9}, {4.2, 0.12, 16}}, 0.002, 0.6};
const Instrument brass{Harmonics(9, 1.15, 0.22), 0.03, 0.09, 0.004};
const Instrument flute{{{1, 1, 0.3}, {2, 0.28, 0.5}, {3, 0.12, 1}, {4, 0.03, 2}}, 0.045, 0.12, 0.006};
const Instrument harp{Harmonics(7, 1.4, 3), 0.003, 0.4};
const Instrument marimba{{{1, 1, 9}, {4, 0.3, 30}, {9.2, 0.08, 60}}, 0.002, 0.2};
// The upper ratios are not whole numbers, so the ear hears a clang rather than one clear note.
const Instrument metal{{{1, 1, 12}, {1.58, 0.8, 14}, {2.41, 0.6, 17}, {3.77, 0.5, 22}, {5.13, 0.3, 30}}, 0.001, 0.2};
const Instrument pure{{{1, 1}}, 0.004, 0.03};
const Instrument strings{Ensemble(Harmonics(7, 1.3, 0.03)), 0.16, 0.3, 0.002};

Wave Tone(const Instrument& instrument, double hertz, double seconds, double endHertz) {
    Wave wave{std::vector<double>(SampleCount(seconds + instrument.release))};
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // The slide is over when the note is; the release stays at `endHertz`.
        const double pitch = endHertz > 0 ? Slide(hertz, endHertz, std::min(1.0, time / seconds)) : hertz;
        const double waver = instrument.vibrato * std::min(1.0, time * 3) * std::sin(turn * 5.5 * time);
        // Multiplying the current pitch by the time instead would bend a sliding note wrongly.
        phase += turn * pitch * (1 + waver) / sampleRate;

        double sum = 0;
        for (auto [ratio, level, decay] : instrument.overtones)
            if (pitch * ratio < highestHertz)
                sum += level * std::exp(-decay * time) * std::sin(phase * ratio);
        // Stays at 1 while the note lasts, then falls to 0 over the release; squaring it makes the
        // end gentle.
        const double held = 1 - std::max(0.0, time - seconds) / instrument.release;
        wave.samples[i] = sum * std::min(1.0, time / instrument.attack) * held * held;
    }
    return wave;
}

Wave Noise(double hertz, double endHertz, double seconds, double swell, double focus) {
    Wave wave{std::vector<double>(SampleCount(seconds))};
    // Seeded by its own values, so that changing one sound changes no other.
    std::mt19937 random(static_cast<unsigned>(hertz + endHertz + wave.samples.size()));
    // A state-variable band-pass filter, which stays stable while its frequency slides.
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double share = static_cast<double>(i) / wave.samples.size();
        // The tangent makes up for the way a digital filter shifts its frequency.
        const double gain = std::tan(std::numbers::pi * Slide(hertz, endHertz, share) / sampleRate);
        // The standard fixes this generator's output but not that of its distributions, so the
        // scaling to -1 to 1 is done by hand to give the same sound everywhere.
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        // The band and low outputs depend on each other within one sample, so they are solved
        // together here; the states are moved on only afterwards. A higher `focus` means less
        // damping and a narrower band.
        const double band = (bandState + gain * (white - lowState)) / (1 + gain * (gain + 1 / focus));
        bandState = 2 * band - bandState;
        lowState += 2 * gain * band;
        // Rises as a square up to `swell` and falls as a cube after it.
        wave.samples[i] = band * (share < swell ? std::pow(share / swell, 2) : std::pow((1 - share) / (1 - swell), 3));
    }
    // A narrow band lets less through, so without this the gain given to Add would mean something
    // different for each `focus`.
    return wave.Normalize(1);
}

Wave Thump(double hertz, double endHertz, double seconds) {
    Wave wave{std::vector<double>(SampleCount(seconds))};
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const double left = 1 - static_cast<double>(i) / wave.samples.size();
        wave.samples[i] = std::sin(phase) * std::pow(left, 2.5);
        // The fifth power makes the drop quick: halfway through, only 1/32 of the interval is
        // left, so a thump from 160 to 40 is already near 42. The phase moves after the sample is
        // taken, so the wave starts at zero without a click.
        phase += turn * Slide(endHertz, hertz, std::pow(left, 5)) / sampleRate;
    }
    return wave;
}

}  // namespace quarn

// The raw material of every sound: tones built from overtones, and filtered noise. Times are in seconds.
#pragma once

#include <vector>

#include "wave.h"

namespace quarn {

struct Overtone {
    double ratio;  ///< To the note's frequency.
    double level;
    double decay = 0;  ///< It falls to about a third in 1 / `decay` seconds.
};

struct Instrument {
    std::vector<Overtone> overtones;
    double attack = 0.004;
    /// How long it sounds on after the note is over.
    double release = 0.08;
    /// As a share of the frequency; it sets in gradually.
    double vibrato = 0;
};

extern const Instrument bass, bell, brass, flute, harp, marimba, metal, pure, strings;

/// A note that slides to `endHertz`, if that is given.
Wave Tone(const Instrument& instrument, double hertz, double seconds, double endHertz = 0);

/// A band of noise that slides between two frequencies. It swells for the share `swell` of its length and then dies
/// away; a `focus` of 1 is a hiss and 8 a whistle.
Wave Noise(double hertz, double endHertz, double seconds, double swell = 0.01, double focus = 1);

/// A drum skin or a blow: a pitch that drops quickly as it dies away.
Wave Thump(double hertz, double endHertz, double seconds);

}  // namespace quarn

// Turns written notes, chords and rhythms into sound. Mistakes throw `std::invalid_argument`.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace quarn {

/// Notes such as "C5 F#5:2 -:1 Bb4+D5:4", each lasting so many steps (one by default). "-" is a rest, "+" joins notes
/// that sound together, and "|" is only for the reader.
Wave Melody(const Instrument& instrument, const std::string& notes, double stepSeconds);

/// Plays `pattern` once a bar on each of the chords ("C", "F#m", "Bb"). In it 0, 1 and 2 are the chord's root, third
/// and fifth, 3 to 5 the same an octave higher, "-" holds a note and "." is a rest.
Wave Accompaniment(const Instrument& instrument, const std::string& chords, const std::string& pattern, int octave,
                   double barSeconds);

/// Repeats `pattern`, in sixteenths, for so many bars: "X" is a hard stroke, "x" a soft one and "." a rest.
Wave Rhythm(const Wave& drum, const std::string& pattern, int bars, double barSeconds);

std::vector<std::string> Words(const std::string& text, char separator = ' ');

}  // namespace quarn

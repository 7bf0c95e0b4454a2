/*
 * Turns text into timed waves. Words cuts the text up, SemitoneOf and HertzOf turn a name into a
 * frequency, and the three public players add one tone or drum stroke after another to a growing
 * wave.
 */
#include "notation.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace quarn {
namespace {

/// Above C, of a word that starts with a note's name.
int SemitoneOf(const std::string& word) {
    // The position in this string is the number of semitones above C, with spaces for the black
    // keys: F is 5, so F# is 6, and Bb is 11 - 1 = 10.
    const auto letter = std::string_view("C D EF G A B").find(word[0]);
    if (letter == std::string_view::npos)
        throw std::invalid_argument("not a note: " + word);
    // For a bare "C", `word[1]` is the string's closing null, which matches neither sign.
    return static_cast<int>(letter) + (word[1] == '#') - (word[1] == 'b');
}

double HertzOf(int semitone, int octave) {
    // A is semitone 9, so A4 gives exactly 440 and C4 about 261.6.
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12.0);
}

}  // namespace

std::vector<std::string> Words(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);)
        if (!word.empty() && word != "|")
            words.push_back(word);
    return words;
}

Wave Melody(const Instrument& instrument, const std::string& notes, double stepSeconds) {
    Wave wave;
    double time = 0;
    for (const std::string& word : Words(notes)) {
        const auto parts = Words(word, ':');
        const double seconds = stepSeconds * (parts.size() > 1 ? std::stod(parts[1]) : 1);
        if (parts.at(0) != "-")
            for (const std::string& note : Words(parts[0], '+'))
                wave.Add(Tone(instrument, HertzOf(SemitoneOf(note), note.back() - '0'), seconds * 0.9), time);
        time += seconds;
    }
    return wave;
}

Wave Accompaniment(const Instrument& instrument, const std::string& chords, const std::string& pattern, int octave,
                   double barSeconds) {
    Wave wave;
    const double stepSeconds = barSeconds / pattern.size();
    double barStart = 0;
    for (const std::string& chord : Words(chords)) {
        // Roots from G up go below the octave's C, which keeps neighbouring chords close together.
        const int root = (SemitoneOf(chord) + 5) % 12 - 5;
        const int intervals[] = {0, chord.back() == 'm' ? 3 : 4, 7};
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            // Both "." and "-" come before "0" in ASCII, so they turn negative and start no note.
            const int degree = pattern[step] - '0';
            if (degree < 0)
                continue;
            // A note lasts through the dashes after it: in "0--02-0-" the first takes three steps.
            // Dashes that run to the end give npos, which is cut to the pattern's length.
            const std::size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
            // Degree 4 is the third (4 % 3 = 1), one octave up (4 / 3 = 1).
            const double hertz = HertzOf(root + intervals[degree % 3], octave + degree / 3);
            wave.Add(Tone(instrument, hertz, (end - step) * stepSeconds * 0.92), barStart + step * stepSeconds);
        }
        barStart += barSeconds;
    }
    return wave;
}

Wave Rhythm(const Wave& drum, const std::string& pattern, int bars, double barSeconds) {
    Wave wave;
    for (int step = 0; step < bars * 16; ++step)
        if (const char stroke = pattern[step % pattern.size()]; stroke != '.')
            wave.Add(drum, step * barSeconds / 16, stroke == 'X' ? 1 : 0.5);
    return wave;
}

}  // namespace quarn

/*
 * Composes the three looping pieces of music from written notes, chords and drum patterns. A Piece
 * lays each line over the same timeline in one of two mixes, one that will get reverberation and
 * one that stays dry, so the lines can be added in any order. Finish then joins the mixes and
 * closes the loop; it alters the hall mix in place, so it is called once, at the end.
 */
#include "notation.h"
#include "recipes.h"

namespace quarn {
namespace {

/// A loop in four-four time, with a chord a bar, built up a line at a time.
class Piece {
public:
    // A bar is four beats of 60 / `beatsPerMinute` seconds: 2.5 seconds at 96. The bars are
    // counted from the member because the parameter has already been moved from, which relies on
    // `chords` being declared before `bars`.
    Piece(double beatsPerMinute, std::string chords)
        : barSeconds(240 / beatsPerMinute), chords(std::move(chords)), bars(Words(this->chords).size()) {}

    /// In eighths, from bar `firstBar` (counted from 0).
    void Sing(const Instrument& instrument, const std::string& notes, double gain, int firstBar = 0) {
        inHall.Add(Melody(instrument, notes, barSeconds / 8), firstBar * barSeconds, gain);
    }

    void Accompany(const Instrument& instrument, const std::string& pattern, int octave, double gain) {
        inHall.Add(Accompaniment(instrument, chords, pattern, octave, barSeconds), 0, gain);
    }

    void HoldChords(double gain) {
        // A pattern of one digit is one note held for the bar, so three passes give the root,
        // third and fifth of each chord.
        for (const char* voice : {"0", "1", "2"})
            Accompany(strings, voice, 4, gain);
    }

    void Bass(const std::string& pattern, double gain) {
        dry.Add(Accompaniment(bass, chords, pattern, 2, barSeconds), 0, gain);
    }

    // A bar is 16 characters, and a longer pattern runs over several bars before it repeats.
    void Drum(const Wave& drum, const std::string& pattern, double gain) {
        dry.Add(Rhythm(drum, pattern, bars, barSeconds), 0, gain);
    }

    /// A cymbal that swells into the first beat of every `period` bars.
    void Cymbal(int period, double gain) {
        // The noise peaks after 0.2 of its 2 seconds, hence the start 0.4 early. The last one may
        // peak exactly at the end of the piece; Loop then folds its tail onto the first bar.
        for (int bar = period; bar <= bars; bar += period)
            inHall.Add(Noise(5000, 7000, 2, 0.2, 0.7), bar * barSeconds - 0.4, gain);
    }

    /// The peak leaves room for the effects that play over it.
    Wave Finish(double hall) {
        // Only the first mix gets the hall. Loop comes before Saturate so that the tails folded
        // onto the start are limited together with what already sounds there.
        return inHall.Reverberate(hall).Add(dry).Loop(bars * barSeconds).Saturate(1).Normalize(0.25);
    }

private:
    double barSeconds;
    std::string chords;
    int bars;
    Wave inHall;
    /// Bass and drums, which a hall would make muddy.
    Wave dry;
};

Wave Kick() {
    return Thump(170, 50, 0.22).Add(Noise(2000, 600, 0.02), 0, 0.2);
}

Wave Snare() {
    return Noise(3200, 1800, 0.2, 0.01, 0.6).Add(Thump(260, 170, 0.1), 0, 0.5);
}

Wave Shaker() {
    return Noise(7000, 8000, 0.07, 0.15, 1.5);
}

Wave Title() {
    // Sixteen bars: the call fills the first eight and the answer starts at bar 8.
    Piece piece(112, "D A Bm G | D G Em A | G A F#m Bm | G A D A");
    const std::string call =
        "A4:2 D5:3 E5 F#5:2 | E5:3 C#5 A4:4 | B4:2 D5:2 F#5:3 E5 | D5:3 B4 G4:2 B4:2 | "
        "A4:2 D5:3 E5 F#5:2 | G5:3 F#5 G5:2 B5:2 | G5:2 F#5 E5 B4:2 D5:2 | E5:6 -:2";
    const std::string answer =
        "B5:3 A5 G5:2 D5:2 | C#5:2 E5:2 A5:3 G5 | F#5:3 E5 C#5:2 A5:2 | F#5:4 D5:2 B4:2 | "
        "G5:3 F#5 G5:2 B5:2 | A5:3 G5 F#5:2 E5:2 | D5:8 | -:2 E5 D5 C#5:2 B4 G4";
    piece.Sing(brass, call, 0.5);
    piece.Sing(flute, answer, 0.36, 8);
    piece.Sing(bell, answer, 0.14, 8);
    // Seven bars only, which leaves the last one to the answer's run back to the start.
    piece.Sing(brass, "G4:4 B4:4 | A4:4 E4:4 | F#4:4 A4:4 | B4:4 F#4:4 | B4:4 D5:4 | C#5:4 A4:4 | F#4:8", 0.22, 8);
    piece.HoldChords(0.11);
    piece.Accompany(harp, "02345432", 4, 0.2);
    piece.Bass("0--02-0-", 0.3);
    piece.Drum(Thump(130, 73, 0.5), "X.......X.....x.", 0.4);
    // Two bars long, with a busier end to the second.
    piece.Drum(Snare(), "....X..x....X.xx....X..x..x.XxXx", 0.2);
    piece.Cymbal(8, 0.18);
    return piece.Finish(0.34);
}

Wave Home() {
    // Twelve bars of 2.5 seconds, a loop of 30 seconds. The flute has eight of them and the bell
    // the other four.
    Piece piece(96, "F Am Bb C | F Dm Gm C | Bb Am Gm C");
    piece.Sing(flute,
               "A4 C5 F5:3 E5 F5 G5 | E5:3 C5 A4:4 | Bb4 D5 F5:2 G5 F5 D5:2 | C5:6 -:2 | "
               "A4 C5 F5:3 G5 A5:2 | A5 G5 F5:2 D5:3 F5 | G5:2 D5 Bb4 D5:2 F5:2 | E5:4 -:4",
               0.32);
    piece.Sing(bell, "D5 F5 Bb5:2 A5 G5 F5:2 | E5 A5 C6:2 A5:2 E5:2 | D5 G5 Bb5:2 A5 G5 F5 D5 | E5:2 G5:2 C5:4", 0.36,
               8);
    piece.HoldChords(0.06);
    piece.Accompany(marimba, "0.2.3.2..4.23.2.", 4, 0.2);
    // Eight characters make steps of an eighth, so the chord's third sounds on the second and
    // fourth beats.
    piece.Accompany(harp, "..1...1.", 4, 0.16);
    piece.Bass("0--.2-.2", 0.28);
    piece.Drum(Kick(), "X.......x.x.....", 0.26);
    piece.Drum(Thump(900, 750, 0.05), "....X.......X..x", 0.14);
    piece.Drum(Shaker(), "x.X.", 0.09);
    return piece.Finish(0.3);
}

Wave Battle() {
    Piece piece(150, "Em Em C D | Em Em C B | Am Em C G | Am C B B");
    const std::string charge =
        "E5:3 B4 E5 F#5 G5:2 | F#5 E5 D5 E5:3 B4:2 | C5:3 E5 G5:2 E5:2 | F#5:3 D5 A4:2 D5:2 | "
        "E5:3 B4 E5 F#5 G5:2 | A5 G5 F#5 G5:3 B5:2 | C6:2 B5 A5 G5:2 E5:2 | F#5:4 D#5:2 B4:2";
    const std::string stand =
        "A5:4 E5:2 A5:2 | G5:3 F#5 E5:4 | E5 G5 C6:3 B5 A5 G5 | B5:4 G5:2 D5:2 | "
        "C5 E5 A5:3 G5 E5:2 | G5 E5 G5 C6:3 A5:2 | B5:3 A5 F#5:2 D#5:2 | B4 B4 - B4 C#5:2 D#5:2";
    // Both halves are eight bars, so the flute that starts at bar 8 doubles the brass exactly.
    piece.Sing(brass, charge + " | " + stand, 0.46);
    piece.Sing(flute, stand, 0.1, 8);
    piece.HoldChords(0.09);
    piece.Accompany(brass, "0..0..0.0..0..2.", 3, 0.22);
    piece.Accompany(harp, "0232023203430232", 4, 0.15);
    piece.Bass("00300302", 0.32);
    piece.Drum(Kick(), "X.....x.X.x.....", 0.55);
    // Four bars long; its closing fill leads into the cymbal, which comes every four bars.
    piece.Drum(Snare(), "....X.......X.......X.......X..x....X.......X.......X...x.xxXxXX", 0.36);
    piece.Drum(Shaker(), "X.x.X.xx", 0.12);
    piece.Cymbal(4, 0.18);
    return piece.Finish(0.2);
}

}  // namespace

Sounds MakeMusic() {
    // The names become file names in the folder that the effects also go to, so they must differ
    // from theirs.
    return {{"music_title", Title()}, {"music_home", Home()}, {"music_battle", Battle()}};
}

}  // namespace quarn

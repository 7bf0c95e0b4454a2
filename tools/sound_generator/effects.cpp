/*
 * Builds the short sound effects as a map from name to wave. Each recipe layers tones, noise and
 * thumps with Add, which takes a start in seconds and a gain, and then hands the mix to Finish,
 * which sets its final loudness. Gains inside a recipe therefore matter only relative to each
 * other. The four groups fill one map, so a name used twice would keep only the later wave.
 */
#include <cmath>

#include "notation.h"
#include "recipes.h"

namespace quarn {
namespace {

// Peaks. What is heard most often is quietest, and several may play at once.
constexpr double soft = 0.28;
constexpr double medium = 0.42;
// Full scale is 1, so two loud effects whose peaks coincide can reach 1.16 together.
constexpr double loud = 0.58;

// The order matters. Reverberate lengthens the wave by 1.5 seconds even when `hall` is 0, and Trim
// takes off whatever part of that stays inaudible. Normalize comes last, because the hall and the
// fade in Trim can both change the peak.
Wave Finish(Wave wave, double peak, double hall = 0) {
    return wave.Reverberate(hall).Trim().Normalize(peak);
}

/// `count` grains over `seconds`, at uneven times and ever fainter. Each is made from a number between 0 and 1.
Wave Scatter(int count, double seconds, Wave (*grain)(double)) {
    Wave wave;
    for (int i = 0; i < count; ++i) {
        // Gives 0, 0.618, 0.236, 0.854 and so on: spread out without a random generator, so every
        // run gives the same grains.
        const double uneven = std::fmod(i * 0.618, 1);
        // Each grain starts within the first 0.7 of its own slot, so they keep their order. With 8
        // grains in 0.36 seconds a slot is 0.045, and the second grain starts at about 0.064 with
        // a gain of 0.9.
        wave.Add(grain(uneven), (i + uneven * 0.7) * seconds / count, 1 - 0.8 * i / count);
    }
    return wave;
}

Wave Sparkle(int count, double seconds) {
    return Scatter(count, seconds, [](double pitch) { return Tone(bell, 2100 + 2000 * pitch, 0.03); });
}

// Blow(260, 0.17) drops from 260 to about 74 hertz under noise that falls from 2860 to 650.
// Saturate scales the mix first, so the result peaks near 1 at any pitch and callers can weigh it
// against other layers.
Wave Blow(double hertz, double seconds) {
    return Thump(hertz, hertz / 3.5, seconds).Add(Noise(hertz * 11, hertz * 2.5, seconds * 0.7), 0, 0.9).Saturate(2.2);
}

void AddInterface(Sounds& sounds) {
    sounds["tap"] = Finish(Thump(620, 940, 0.07).Add(Noise(3500, 2500, 0.012), 0, 0.25), soft);
    sounds["back"] = Finish(Thump(800, 660, 0.06).Add(Thump(600, 440, 0.09), 0.055), soft);
    // Both chords span six semitones, the harsh tritone.
    sounds["error"] = Finish(Melody(brass, "Eb3+A3 -:0.4 C3+F#3:2", 0.09), soft);
    const Wave clinks = Scatter(8, 0.36, [](double pitch) { return Tone(metal, 1900 + 900 * pitch, 0.05); });
    // The opening rest lets the clinks be heard alone for 0.06 seconds.
    sounds["coins"] = Finish(Melody(bell, "- A6 D7", 0.06).Add(clinks, 0, 0.6), medium, 0.1);
    sounds["star"] = Finish(Melody(bell, "A5 E6+A6:3", 0.05).Add(Thump(300, 120, 0.12)), medium, 0.25);
}

void AddRewards(Sounds& sounds) {
    sounds["reward"] = Finish(Melody(bell, "D5 A5 F#5 A5+D6:4", 0.085).Add(Sparkle(6, 0.4), 0.25, 0.2), medium, 0.3);
    // The sparkle starts with the last chord, six steps of 0.08 in. A change of tempo must move it
    // too.
    sounds["level_up"] =
        Finish(Melody(brass, "F4 A4 C5 F5 - C5 A4+C5+F5:6", 0.08).Add(Sparkle(8, 0.5), 0.48, 0.25), loud, 0.3);
    // The twelve harp notes take 0.72 seconds, and the noise swells for 0.8 of its 0.9 seconds,
    // which is also 0.72. The thump, the chord and the sparkle all enter at that moment.
    sounds["evolve"] = Finish(Melody(harp, "D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5 D6 E6", 0.06)
                                  .Add(Noise(300, 5000, 0.9, 0.8, 3), 0, 0.6)
                                  .Add(Thump(160, 55, 0.5), 0.72)
                                  .Add(Melody(brass, "D4+A4+D5+F#5", 0.8), 0.72, 0.5)
                                  .Add(Sparkle(10, 0.8), 0.72, 0.25),
                              loud, 0.35);
    const Wave creak = Scatter(14, 0.22, [](double pitch) { return Noise(700 + 200 * pitch, 900, 0.02, 0.1, 8); });
    sounds["box_open"] =
        Finish(Blow(240, 0.1).Add(creak, 0.08, 0.6).Add(Melody(harp, "G5 B5 D6 G6", 0.05), 0.3, 0.7), medium, 0.2);
    sounds["reveal"] =
        Finish(Noise(900, 6000, 0.3, 0.6, 2).Add(Melody(bell, "E5+B5 G#6+E6:3", 0.07), 0.15, 0.6), medium, 0.35);
    // The last chord falls after eight steps of 0.14, at 1.12 seconds. The noise starts at 0.97
    // because it needs 0.15 seconds to swell, so its peak meets the chord.
    sounds["victory"] = Finish(Melody(brass, "G4+B4 B4+D5 D5+G5:2 C5+E5 E5+G5 F#5+A5:2 D5+G5+B5:8", 0.14)
                                   .Add(Melody(bass, "G2:4 C3:2 D3:2 G2:8", 0.14))
                                   .Add(Thump(150, 65, 0.5), 1.12, 1.5)
                                   .Add(Noise(5000, 7000, 1.5, 0.1), 0.97, 0.6)
                                   .Add(Sparkle(10, 0.9), 1.12, 0.25),
                               loud, 0.35);
    sounds["defeat"] = Finish(Melody(flute, "B4:2 G4 A4 F#4:2 D#4:2 E4:6", 0.17)
                                  .Add(Melody(strings, "C3+E3+G3:4 B2+D#3+F#3:4 E2+B2+G3:6", 0.17), 0, 0.6),
                              medium, 0.4);
}

void AddCombat(Sounds& sounds) {
    sounds["swing"] = Finish(Noise(500, 2600, 0.24, 0.45, 2.2), soft);
    sounds["miss"] = Finish(Noise(2600, 500, 0.3, 0.25, 5), soft);
    sounds["hit"] = Finish(Blow(260, 0.17), medium, 0.06);
    sounds["hit_heavy"] = Finish(Blow(170, 0.42).Add(Noise(500, 90, 0.6), 0.02, 0.6), loud, 0.15);
    sounds["critical"] =
        Finish(Blow(220, 0.3).Add(Tone(metal, 1320, 0.2), 0.01, 0.35).Add(Noise(7000, 2500, 0.25), 0, 0.5), loud, 0.2);
    sounds["block"] = Finish(Tone(metal, 620, 0.2).Add(Blow(330, 0.07), 0, 1.6), medium, 0.12);
    sounds["arrow"] = Finish(Tone(marimba, 260, 0.06, 190).Add(Noise(4500, 1800, 0.26, 0.2, 5), 0.01, 0.8), soft);
    // The swell takes under a millisecond, which makes the crack; the strong saturation then
    // thickens it.
    sounds["shot"] = Finish(Noise(4000, 300, 0.3, 0.003, 0.6).Add(Thump(300, 60, 0.2)).Saturate(3.5), medium, 0.2);
    // The thump lands just before the falling flute reaches its lowest pitch at 0.35.
    sounds["death"] =
        Finish(Tone(flute, 520, 0.35, 110).Add(Noise(1400, 200, 0.5, 0.1), 0, 0.7).Add(Thump(140, 50, 0.25), 0.33),
               medium, 0.15);
}

void AddMagic(Sounds& sounds) {
    sounds["cast"] =
        Finish(Noise(500, 3800, 0.55, 0.7, 7).Add(Tone(flute, 330, 0.4, 990), 0, 0.25).Add(Sparkle(4, 0.2), 0.3, 0.15),
               soft, 0.3);
    sounds["heal"] =
        Finish(Melody(bell, "E5 G5 C6 E6 G6", 0.07).Add(Melody(strings, "C5+G5", 0.4), 0, 0.4), soft, 0.45);
    sounds["buff"] = Finish(Tone(brass, 220, 0.22, 440).Add(Melody(bell, "A5 E6", 0.08), 0.18, 0.6), soft, 0.3);
    // The second voice starts above the first and ends below it, so they cross on the way and beat
    // against each other.
    sounds["nerf"] = Finish(Tone(brass, 392, 0.42, 147).Add(Tone(brass, 415, 0.42, 139)), soft, 0.25);

    const Wave crackle = Scatter(12, 0.5, [](double pitch) { return Noise(2000 + 3000 * pitch, 2000, 0.014); });
    sounds["fire"] =
        Finish(Noise(1100, 180, 0.65, 0.08, 0.8).Add(Blow(180, 0.18), 0, 0.6).Add(crackle, 0.04, 0.5), medium, 0.1);
    // Each bubble rises in pitch: a grain of 0.5 goes from 680 to 1450 hertz.
    const Wave bubbles =
        Scatter(9, 0.42, [](double pitch) { return Tone(pure, 380 + 600 * pitch, 0.035, 900 + 1100 * pitch); });
    sounds["water"] =
        Finish(Noise(3600, 900, 0.45, 0.04).Add(Thump(320, 110, 0.14), 0, 0.7).Add(bubbles, 0.04, 0.4), medium, 0.18);
    const Wave rubble = Scatter(9, 0.45, [](double pitch) { return Noise(500 + 900 * pitch, 400, 0.06, 0.02, 3); });
    sounds["earth"] = Finish(Blow(150, 0.3).Add(Noise(260, 70, 0.7), 0, 0.8).Add(rubble, 0.08, 0.6), medium, 0.1);
    sounds["wind"] = Finish(
        Noise(3400, 700, 0.55, 0.08, 6).Add(Noise(800, 2400, 0.45, 0.4, 8), 0.08, 0.6).Add(Blow(340, 0.09), 0, 0.6),
        medium, 0.15);
    // The two brass slides start about a tritone apart.
    sounds["dark"] = Finish(
        Tone(brass, 165, 0.4, 73).Add(Tone(brass, 233, 0.4, 98)).Add(Noise(1500, 200, 0.6, 0.1, 6)).Add(Blow(160, 0.2)),
        medium, 0.4);
    sounds["light"] = Finish(
        Melody(bell, "A5+E6 C#6+A6:2", 0.04).Add(Blow(380, 0.1), 0, 1.4).Add(Noise(5000, 8000, 0.4, 0.05, 2), 0, 0.7),
        medium, 0.35);
}

}  // namespace

Sounds MakeEffects() {
    Sounds sounds;
    for (auto add : {AddInterface, AddRewards, AddCombat, AddMagic})
        add(sounds);
    return sounds;
}

}  // namespace quarn

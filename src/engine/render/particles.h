// Sparks, glows, rings and smoke. Each particle is a function of its number and the time, so nothing is simulated
// and an emitter that is never drawn costs next to nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render/listed.h"

namespace quarn {

/// A spark is stretched along its flight; a puff is a soft-edged disc; a chip is a hard diamond.
enum class ParticleLook { Glow, Spark, Ring, Star, Puff, Chip, Slash };

constexpr const char* EnumNames(ParticleLook) {
    return "glow spark ring star puff chip slash";
}

/// Where particles are born: in a ball or a box, or on the rim of a level circle.
enum class EmitterShape { Sphere, Box, Circle };

constexpr const char* EnumNames(EmitterShape) {
    return "sphere box circle";
}

/// One living particle, in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;  ///< Radians.
    Color color;
};

/// Pairs are the least and the most, between which each particle draws its own. Times are in game seconds.
class Particles : public Listed<Particles> {
public:
    static void Describe(Schema<Particles>& schema);

    /// Plays whenever it begins to run.
    bool autoPlay = true;
    /// A looping one starts as if it had long been playing.
    bool startsFull = false;
    float delay = 0;
    /// Of one round of emission.
    float duration = 1;
    /// So many at the start of each round, and so many a second during it.
    int burst = 0;
    float rate = 0;
    Vec2 life{0.6f};

    EmitterShape shape = EmitterShape::Sphere;
    /// The shape's whole extent.
    Vec3 area{0};
    Vec3 offset{0};
    /// None: away from the centre of the shape.
    Vec3 direction{0};
    /// Degrees by which a particle may stray from `direction`.
    float spread = 0;
    Vec2 speed{0};
    /// Downwards; negative rises.
    float gravity = 0;
    /// The speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    /// Degrees a second around the emitter's y.
    float swirl = 0;
    /// Particles stay where they were born when the emitter moves on.
    bool trail = false;

    ParticleLook look = ParticleLook::Glow;
    /// Lies level instead of facing the camera.
    bool flat = false;
    /// Drawn this much nearer the camera, so that the body or the ground that it starts in does not hide it.
    float nearer = 0;
    /// From 0, paint, to 1, pure light; pure light is lost on a bright ground.
    float additive = 0.5f;
    Vec2 size{0.3f};
    /// The size at the end of life, as a share of the first.
    float endSize = 1;
    /// Degrees at birth, and degrees a second.
    Vec2 angle{0};
    Vec2 spin{0};
    /// Every particle also fades out towards its end.
    Color color;
    std::optional<Color> endColor;
    /// The share of its life that a particle takes to appear.
    float fadeIn = 0;

    void OnEnable() override;
    void OnLateFrame() override;

    /// Starts afresh.
    void Play();
    /// Ends the emission; the living particles run out.
    void Stop();
    /// Emitting, or some particle may still live.
    bool IsPlaying() const;
    bool Loop() const { return loop; }
    /// Switched off, the present round is the last.
    void SetLoop(bool value);

    /// Adds the living particles. `share` thins out a large emission.
    void Sample(float share, std::vector<Particle>& particles) const;

private:
    struct Footprint {
        double time;
        Vec3 position;
    };

    std::optional<Particle> Evaluate(std::uint64_t number, double birth) const;
    Vec3 PositionAt(double time) const;

    bool loop = false;
    std::uint64_t seed = 0;
    double emissionStart = 0;
    double emissionEnd = -std::numeric_limits<double>::infinity();
    std::deque<Footprint> footprints;
};

}  // namespace quarn

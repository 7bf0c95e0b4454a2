/*
 * Works out the living particles from the clock each time they are sampled. `Play` sets the seed
 * and the span of the emission, `Sample` finds the births that may still be alive, and `Evaluate`
 * turns a number and a birth time into a particle, or into nothing once its life is spent. A
 * number draws the same values until the next `Play`, so motion is continuous without stored
 * particles. Trailing emitters also record their positions in `OnLateFrame`, for `PositionAt` to
 * read.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace quarn {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr double never = std::numeric_limits<double>::infinity();
/// An emission of no more than this is a shape of its own, such as a flash or a ring, and is never thinned.
constexpr float fewParticles = 6;

/// Evenly spread over the directions within `degrees` of `axis`.
Vec3 Stray(Vec3 axis, float degrees, Random& random) {
    // Equal steps of the cosine cover equal areas of a sphere, so this even pick is even over the
    // cap; 180 degrees gives -1 to 1, the whole sphere.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = random.Value() * fullTurn;
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    // The helper must not be parallel to `axis`, or the cross product would be zero and could not
    // be normalized.
    const Vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    return axis * along + (across * std::cos(around) + glm::cross(axis, across) * std::sin(around)) * aside;
}

struct Birthplace {
    /// In a shape of size 1.
    Vec3 point;
    Vec3 outwards;
};

Birthplace PickBirthplace(EmitterShape shape, Random& random) {
    if (shape == EmitterShape::Circle) {
        const float around = random.Value() * fullTurn;
        const Vec3 outwards(std::sin(around), 0, std::cos(around));
        return {outwards * 0.5f, outwards};
    }
    const Vec3 outwards = Stray({0, 1, 0}, 180, random);
    // The cube root evens out the density, as half the radius holds only an eighth of the volume.
    if (shape == EmitterShape::Sphere)
        return {outwards * (0.5f * std::cbrt(random.Value())), outwards};
    return {Vec3{random.Value(), random.Value(), random.Value()} - 0.5f, outwards};
}

}  // namespace

void Particles::Describe(Schema<Particles>& schema) {
    schema.AllowMany();
    schema.Field("autoPlay", &Particles::autoPlay);
    schema.Field("loop", &Particles::loop);
    schema.Field("startsFull", &Particles::startsFull);
    schema.Field("delay", &Particles::delay).AtLeast(0);
    schema.Field("duration", &Particles::duration).AtLeast(0.01);
    schema.Field("burst", &Particles::burst).Range(0, 1000);
    schema.Field("rate", &Particles::rate).Range(0, 1000);
    schema.Field("life", &Particles::life);
    schema.Field("shape", &Particles::shape);
    schema.Field("area", &Particles::area);
    schema.Field("offset", &Particles::offset);
    schema.Field("direction", &Particles::direction);
    schema.Field("spread", &Particles::spread).Range(0, 180);
    schema.Field("speed", &Particles::speed);
    schema.Field("gravity", &Particles::gravity);
    schema.Field("drag", &Particles::drag).AtLeast(0);
    schema.Field("swirl", &Particles::swirl);
    schema.Field("trail", &Particles::trail);
    schema.Field("look", &Particles::look);
    schema.Field("flat", &Particles::flat);
    schema.Field("nearer", &Particles::nearer).AtLeast(0);
    schema.Field("additive", &Particles::additive).Range(0, 1);
    schema.Field("size", &Particles::size);
    schema.Field("endSize", &Particles::endSize).AtLeast(0);
    schema.Field("angle", &Particles::angle);
    schema.Field("spin", &Particles::spin);
    schema.Field("color", &Particles::color);
    schema.Field("endColor", &Particles::endColor);
    schema.Field("fadeIn", &Particles::fadeIn).Range(0, 1);
    schema.Action("Play", &Particles::Play);
    schema.Check([](const Particles& particles) -> std::string {
        const bool sound = particles.life.x > 0 && particles.life.x <= particles.life.y && particles.life.y <= 600;
        return sound ? "" : "'life' must be above 0 and at most 600, the least first";
    });
}

void Particles::OnEnable() {
    Listed::OnEnable();
    if (autoPlay)
        Play();
}

void Particles::OnLateFrame() {
    if (!trail)
        return;
    const double now = Time().now;
    // Tests the second footprint, not the first, so that one from before the earliest living birth
    // remains to interpolate from.
    while (footprints.size() > 1 && footprints[1].time < now - life.y)
        footprints.pop_front();
    // Times must rise strictly, or `PositionAt` could divide by zero; a clock that stands still
    // adds nothing.
    if (footprints.empty() || footprints.back().time < now)
        footprints.push_back({now, Self().Position()});
}

void Particles::Play() {
    seed = Platform::Current().NewSeed();
    // A start one longest life ago puts the births of that whole span into the first sample;
    // `delay` is then ignored.
    emissionStart = Time().now + (loop && startsFull ? -life.y : delay);
    emissionEnd = loop ? never : emissionStart + duration;
    footprints.clear();
}

void Particles::Stop() {
    emissionEnd = std::min(emissionEnd, Time().now);
}

bool Particles::IsPlaying() const {
    return Time().now < emissionEnd + life.y;
}

void Particles::SetLoop(bool value) {
    loop = value;
    if (Time().now >= emissionEnd)
        return;
    // With a duration of 2 and 5 seconds gone, 2.5 rounds become 3, so the emission ends 6 seconds
    // after its start. During the delay the least of 1 keeps the first round.
    const double rounds = std::max(1.0, std::ceil((Time().now - emissionStart) / duration));
    emissionEnd = loop ? never : emissionStart + rounds * duration;
}

void Particles::Sample(float share, std::vector<Particle>& particles) const {
    // Whatever lives now was born within this span, counted from the start of the emission.
    const double from = std::max(0.0, Time().now - life.y - emissionStart);
    // The small step back keeps a round that would begin exactly at the end from giving its burst.
    const double to = std::min(Time().now, emissionEnd - 1e-4) - emissionStart;
    if (to < from)
        return;

    // At a share of 0.5, 100 becomes 50, 8 becomes 6 and 4 stays 4.
    const auto thinned = [&](float count) { return std::max(count * share, std::min(count, fewParticles)); };
    const auto add = [&](std::uint64_t number, double birth) {
        if (auto particle = Evaluate(number, emissionStart + birth))
            particles.push_back(*particle);
    };
    const auto perRound = static_cast<std::uint64_t>(thinned(burst));
    // Bursts take even numbers and the steady rate odd ones, so the two never share one. Numbers
    // count from the start of the emission, so a particle keeps its own when older ones die.
    for (auto round = static_cast<std::uint64_t>(std::ceil(from / duration)); round * double(duration) <= to; ++round)
        for (std::uint64_t i = 0; i < perRound; ++i)
            add(2 * (round * perRound + i), round * double(duration));
    // At 10 a second and a `from` of 0.25, the first `i` is 3, born at 0.3.
    if (const double perSecond = thinned(rate); perSecond > 0)
        for (auto i = static_cast<std::uint64_t>(std::ceil(from * perSecond)); i / perSecond <= to; ++i)
            add(2 * i + 1, i / perSecond);
}

std::optional<Particle> Particles::Evaluate(std::uint64_t number, double birth) const {
    // The draws below share one generator, so adding or moving one changes what the later ones
    // yield.
    Random random(Random(seed + number).Next());
    const auto pick = [&](Vec2 range) { return std::lerp(range.x, range.y, random.Value()); };
    const auto age = static_cast<float>(Time().now - birth);
    const float spent = age / pick(life);
    if (spent >= 1)
        return std::nullopt;

    const auto [point, outwards] = PickBirthplace(shape, random);
    const Vec3 heading = Stray(direction == Vec3(0) ? outwards : glm::normalize(direction), spread, random);
    const Vec3 launch = heading * pick(speed);
    const float speedLeft = std::exp(-drag * age);
    // The integral of the decaying speed; without drag it would be 0 / 0, and its limit is the
    // age.
    const float travel = drag > 0 ? (1 - speedLeft) / drag : age;
    const Quat turn = glm::angleAxis(glm::radians(swirl * age), Vec3(0, 1, 0));

    const Mat4& toWorld = Self().WorldMatrix();
    const float scale = glm::length(Vec3(toWorld[1]));
    // This is the speed gained, in world space whatever way the emitter is turned. Gravity 2 after
    // 3 seconds at scale 1 gives 6, and half of that times the age is a drop of 9.
    const Vec3 fall(0, -gravity * scale * age, 0);
    Particle particle;
    particle.position = Vec3(toWorld * Vec4(offset + turn * (point * area + launch * travel), 1)) + fall * (age / 2);
    // The matrix is that of now, so this shifts the particle back by the emitter's move since the
    // birth. Turns are not recorded and still carry old particles along.
    if (trail)
        particle.position += PositionAt(birth) - Self().Position();
    particle.velocity = Vec3(toWorld * Vec4(turn * launch * speedLeft, 0)) + fall;
    // What grows does so at once, as a blast does; what shrinks keeps its size at first.
    const float change = endSize > 1 ? spent * (2 - spent) : spent * spent;
    particle.size = pick(size) * std::lerp(1.0f, endSize, change) * scale;
    particle.angle = glm::radians(pick(angle));
    particle.angle += glm::radians(pick(spin) * age);
    particle.color = Mix(color, endColor.value_or(color), spent);
    // Alpha holds until half the life and then falls evenly to 0, so half is left at 0.75.
    particle.color.a *= std::min(1.0f, 2 * (1 - spent)) * (spent < fadeIn ? spent / fadeIn : 1);
    return particle;
}

Vec3 Particles::PositionAt(double time) const {
    const auto after = std::ranges::lower_bound(footprints, time, {}, &Footprint::time);
    if (after == footprints.end())
        return Self().Position();
    // Births before the first footprint, as when a loop starts full, use the oldest known place.
    if (after == footprints.begin())
        return after->position;
    const Footprint& before = *std::prev(after);
    return glm::mix(before.position, after->position, float((time - before.time) / (after->time - before.time)));
}

}  // namespace quarn

/*
 * Turns a solid's shape, size and rounding into a stack of rings around the origin. `SidesOf`
 * settles how many corners a circle gets, then `Shaper` runs the routine for the shape. Round
 * shapes lay their rings through `Circle`, while boxes place their own points. The routines append
 * rings in the order in which the surface runs, and each ring needs as many points as the others
 * unless it is a tip.
 */
#include "engine/render/loft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/solid.h"

namespace quarn {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// With 12 given sides and a detail of 0.5 a smooth solid gets min(12, 6) = 6; with 5 it keeps 5,
// because `even` does not go below 6.
int SidesOf(const Solid& solid, float detail) {
    // Rounds to the nearest even number: 9 becomes 10 and 8.9 becomes 8.
    const auto even = [](float count) { return std::max(6, 2 * static_cast<int>(count / 2 + 0.5f)); };
    // A given count is never raised, which would swallow details that lie on the surface, and facets are by design.
    if (solid.sides > 0)
        return std::max(3,
                        solid.faceted || detail >= 1 ? solid.sides : std::min(solid.sides, even(solid.sides * detail)));

    // The gap between a polygon and its circle goes with the size over the square of the sides.
    const float across = std::max({solid.size.x, solid.size.z, solid.shape == SolidShape::Sphere ? solid.size.y : 0});
    // At full detail a size of 1 gives 14 sides and 0.25 gives 7, rounded to 8; from about 1.3 the
    // limit of 16 holds. The limit comes before `detail`, so a detail above 1 can exceed it.
    return even(std::clamp(14 * std::sqrt(across), 6.0f, 16.0f) * detail);
}

// Serves for one `Make`, which moves the loft out. It refers to the solid without copying it, so
// the solid must outlive it.
class Shaper {
public:
    Shaper(const Solid& solid, float detail) : solid(solid), half(solid.size * 0.5f), detail(detail) {
        sides = SidesOf(solid, detail);
        // A bend needs rings between the ends to show: 4 steps put 3 there, while a straight solid
        // does with its two ends.
        lengthSteps = solid.bend == Vec2(0) ? 1 : 4;
        loft.faceted = solid.faceted;
    }

    Loft Make() {
        const bool rounded = solid.round > 0;
        switch (solid.shape) {
            case SolidShape::Box:
                rounded ? RoundedBox() : Box(1);
                break;
            case SolidShape::Wedge:
                Box(0);
                break;
            case SolidShape::Sphere:
                // With 12 sides this takes 6 steps from pole to pole: 7 rings, of which the first
                // and last are tips.
                Arc(-pi / 2, pi / 2, std::max(3, (sides + 1) / 2), 0, half.y);
                break;
            case SolidShape::Dome:
                Dome();
                break;
            case SolidShape::Capsule:
                Capsule();
                break;
            case SolidShape::Cylinder:
                rounded ? RoundedCylinder() : Tube(1);
                break;
            case SolidShape::Cone:
                Tube(0);
                break;
            case SolidShape::Ring:
                Ring();
                break;
        }
        return std::move(loft);
    }

private:
    Vec2 Radii() const { return {half.x, half.z}; }
    // 12 sides give 13 / 4 = 3 steps for a quarter of the outline.
    int QuarterSteps() const { return std::max(2, (sides + 1) / 4); }

    void Circle(float y, Vec2 radii, bool crease = false) {
        auto& ring = loft.rings.emplace_back(Loft::Ring{{}, crease});
        // Both radii must be next to nothing for the ring to become a tip; a ring that is flat in
        // one direction keeps all its points.
        const int count = std::max(radii.x, radii.y) < 1e-5f ? 1 : sides;
        // Four sides are meant as a square that faces the front.
        const float start = sides == 4 && solid.shape != SolidShape::Sphere ? pi / 4 : 0;
        for (int i = 0; i < count; ++i) {
            // Angle 0 lies at +z and turns towards +x, which gives the anticlockwise order that
            // `Loft::Ring` asks for.
            const float angle = start + 2 * pi * i / sides;
            ring.points.emplace_back(radii.x * std::sin(angle), y, radii.y * std::cos(angle));
        }
    }

    /// Circles along an ellipse's outline, between two latitudes.
    void Arc(float from, float to, int steps, float middleY, float height) {
        for (int i = 0; i <= steps; ++i) {
            const float latitude = std::lerp(from, to, float(i) / steps);
            // Rounding can make the cosine at a pole slightly negative, which would turn the ring
            // inside out.
            Circle(middleY + height * std::sin(latitude), Radii() * std::max(0.0f, std::cos(latitude)));
        }
    }

    void Dome() {
        // The ellipse's middle sits at the solid's bottom, so its upper half spans the full
        // height.
        Arc(0, pi / 2, QuarterSteps(), -half.y, solid.size.y);
        // Keeps the shading of the flat base apart from that of the curved side.
        loft.rings.front().crease = true;
    }

    void Capsule() {
        // The 0.99 leaves some straight part even in a flat solid, so that the two widest circles
        // do not coincide. A half height of 0.3 between wider radii gives a cap of 0.297 and 0.003
        // of straight.
        const float cap = std::min({half.x, half.z, half.y * 0.99f});
        const float straight = half.y - cap;
        Arc(-pi / 2, 0, QuarterSteps(), -straight, cap);
        // The arcs bring the circles at both ends of the straight part, so only those in between
        // are added: none without a bend.
        for (int i = 1; i < lengthSteps; ++i)
            Circle(std::lerp(-straight, straight, float(i) / lengthSteps), Radii());
        Arc(0, pi / 2, QuarterSteps(), straight, cap);
    }

    void Tube(float topShare) {
        for (int i = 0; i <= lengthSteps; ++i) {
            const float up = float(i) / lengthSteps;
            // Only the first and last rings are creased, where the side meets the end faces. A
            // `topShare` of 0 shrinks the last ring to a tip.
            Circle(std::lerp(-half.y, half.y, up), Radii() * std::lerp(1.0f, topShare, up), i % lengthSteps == 0);
        }
    }

    void RoundedCylinder() {
        const float edge = EdgeRadius();
        // One smaller ring at each end forms the bevel. Without creases the shading runs on over
        // it.
        Circle(-half.y, Radii() - edge);
        for (int i = 0; i <= lengthSteps; ++i)
            Circle(std::lerp(edge - half.y, half.y - edge, float(i) / lengthSteps), Radii());
        Circle(half.y, Radii() - edge);
    }

    void Ring() {
        // At most half of each half width, so that the inner edge, at half.x - 2 * tube, does not
        // cross the centre.
        const float tube = std::min({half.y, half.x / 2, half.z / 2});
        const int steps = half.y * detail > 0.06f ? 6 : 4;
        // Goes round the tube from the outer edge over the top, and stops before the full turn
        // because `closed` joins the last ring to the first.
        for (int i = 0; i < steps; ++i) {
            const float angle = 2 * pi * i / steps;
            Circle(half.y * std::sin(angle), Radii() - tube + tube * std::cos(angle));
        }
        loft.closed = true;
    }

    void Box(float topDepthShare) {
        for (int i = 0; i <= lengthSteps; ++i) {
            const float up = float(i) / lengthSteps;
            const float y = std::lerp(-half.y, half.y, up);
            // The back stays upright and only the front moves. At a share of 0 it meets the back
            // at the top, which makes the wedge's edge while the ring keeps its four points.
            const float front = -half.z + solid.size.z * std::lerp(1.0f, topDepthShare, up);
            loft.rings.push_back(
                {{{half.x, y, front}, {half.x, y, -half.z}, {-half.x, y, -half.z}, {-half.x, y, front}}});
        }
        loft.faceted = true;
    }

    // The 0.98 leaves a little of the smallest half size: 0.5 with a large `round` gives an edge
    // of 0.49 and a core of 0.01.
    float EdgeRadius() const { return std::min(solid.round, 0.98f * std::min({half.x, half.y, half.z})); }

    void RoundedBox() {
        const float edge = EdgeRadius();
        // A smoothly shaded bevel passes for round until it is large.
        const int steps = edge * detail > 0.09f ? 2 : 1;
        // The arcs of the rounded edge are centred on the corners of this smaller box.
        const Vec3 core = half - edge;
        const auto addRing = [&](float y, float latitude) {
            auto& points = loft.rings.emplace_back().points;
            const float reach = edge * std::cos(latitude);
            const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
            for (int corner = 0; corner < 4; ++corner)
                for (int i = 0; i <= steps; ++i) {
                    // Each corner takes a quarter turn and steps + 1 points, so 2 steps make 12
                    // points in every ring, whatever its latitude.
                    const float angle = pi / 2 * (corner + float(i) / steps);
                    points.emplace_back(corners[corner].x * core.x + reach * std::sin(angle),
                                        y + edge * std::sin(latitude),
                                        corners[corner].y * core.z + reach * std::cos(angle));
                }
        };
        // Stops before latitude 0, which the next loop adds. With 2 steps these rings lie at -90
        // and -45 degrees, and the first is the flat bottom.
        for (int i = steps; i > 0; --i)
            addRing(-core.y, -pi / 2 * i / steps);
        for (int i = 0; i <= lengthSteps; ++i)
            addRing(std::lerp(-core.y, core.y, float(i) / lengthSteps), 0);
        for (int i = 1; i <= steps; ++i)
            addRing(core.y, pi / 2 * i / steps);
    }

    const Solid& solid;
    const Vec3 half;
    const float detail;
    int sides;
    int lengthSteps;
    Loft loft;
};

}  // namespace

Loft ShapeOf(const Solid& solid, float detail) {
    return Shaper(solid, detail).Make();
}

}  // namespace quarn

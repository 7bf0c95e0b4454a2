/*
 * Generates a patch of faceted ground from a seed and answers questions about it. Corner lays out
 * a grid of shifted corners once and keeps it; Facets splits a cell into two triangles, which
 * Build draws and HeightAt measures on, so both see the same ground. Colour is decided apart from
 * shape: AddFacet cuts each triangle along the outlines of features and bands. After a change to
 * the fields, the kept corners are stale until Build clears them.
 */
#include "engine/render/terrain.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/schema.h"
#include "engine/platform/random.h"
#include "engine/render/fingerprint.h"
#include "engine/render/mesh.h"

namespace quarn {
namespace {

// Fed to Chance beside the place, so that one corner gets separate numbers for each use. A new
// order would change existing terrains.
enum Purpose { ShiftX, ShiftZ, Bumps, Crags, Patches, Verges, Shade };

/// Of a cell, by which a corner may leave the grid.
constexpr float cornerShift = 0.28f;
/// Of a cell, by which the edge of a path or a band strays.
constexpr float vergeWander = 0.22f;
/// By this share a facet is lighter or darker than its neighbours.
constexpr float shadeSpread = 0.03f;
/// A hill is this much of its height higher or lower from corner to corner.
constexpr float cragginess = 0.14f;

Vec2 Level(Vec3 point) {
    return {point.x, point.z};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

using Polygon = std::vector<Vec3>;

/// Takes from a convex polygon, and answers, the part where `depth` is positive.
template <class Depth>
Polygon CutOff(Polygon& polygon, Depth depth) {
    if (std::ranges::none_of(polygon, [&](Vec3 point) { return depth(point) > 0; }))
        return {};
    Polygon inside;
    Polygon outside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 point = polygon[i];
        const Vec3 next = polygon[(i + 1) % polygon.size()];
        const float here = depth(point);
        const float there = depth(next);
        (here > 0 ? inside : outside).push_back(point);
        // Where the sign changes, the crossing goes to both parts, so that they meet without a
        // gap. It is placed as if depth ran straight along the edge: 1 here and -3 there put it a
        // quarter of the way. The signs differ, so the divisor is never 0.
        if ((here > 0) != (there > 0)) {
            inside.push_back(glm::mix(point, next, here / (here - there)));
            outside.push_back(inside.back());
        }
    }
    polygon = std::move(outside);
    return inside;
}

}  // namespace

void TerrainFeature::Describe(Schema<TerrainFeature>& schema) {
    schema.Field("from", &TerrainFeature::from);
    schema.Field("to", &TerrainFeature::to);
    schema.Field("radius", &TerrainFeature::radius).AtLeast(0.01);
    schema.Field("core", &TerrainFeature::core).Range(0, 0.99);
    schema.Field("rise", &TerrainFeature::rise);
    schema.Field("level", &TerrainFeature::level);
    schema.Field("color", &TerrainFeature::color);
}

float TerrainFeature::DistanceTo(Vec2 point) const {
    const Vec2 line = to.value_or(from) - from;
    const float along =
        line == Vec2(0) ? 0 : std::clamp(glm::dot(point - from, line) / glm::dot(line, line), 0.0f, 1.0f);
    return glm::distance(point, from + line * along);
}

// Full out to the core, then a smooth fall to 0 at the radius. With radius 4 and core 0.5, a point
// 3 away is at 0.75 of the radius, halfway down the slope, and weighs 0.5.
float TerrainFeature::WeightAt(Vec2 point) const {
    return 1 - glm::smoothstep(core, 1.0f, DistanceTo(point) / radius);
}

void TerrainBand::Describe(Schema<TerrainBand>& schema) {
    schema.Field("above", &TerrainBand::above);
    schema.Field("color", &TerrainBand::color);
}

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Field("from", &Terrain::from);
    schema.Field("to", &Terrain::to);
    schema.Field("cell", &Terrain::cell).AtLeast(0.25);
    schema.Field("seed", &Terrain::seed);
    schema.Field("bumpHeight", &Terrain::bumpHeight);
    schema.Field("bumpWidth", &Terrain::bumpWidth).AtLeast(0.25);
    schema.Field("color", &Terrain::color);
    schema.Field("patchColor", &Terrain::patchColor);
    schema.Field("features", &Terrain::features);
    schema.Field("bands", &Terrain::bands);
    schema.Check([](const Terrain& self) -> std::string {
        constexpr int mostCells = 250'000;
        if (const Vec2 count = self.CellCount(); count.x * count.y > mostCells)
            return "from 'from' to 'to' there are more than " + std::to_string(mostCells) + " cells";
        return self.from.x < self.to.x && self.from.y < self.to.y ? "" : "'to' must lie beyond 'from'";
    });
}

// Whole cells, at least one each way, so the real width differs a little from `cell`: 20 units at
// a cell of 3 become 7 cells of about 2.86.
Vec2 Terrain::CellCount() const {
    return glm::max(glm::round((to - from) / cell), 1.0f);
}

/// From -1 to 1.
float Terrain::Chance(int column, int row, int purpose) const {
    Fingerprint place;
    place.Add(seed, column, row, purpose);
    return Random(place.Value()).Range(-1.0f, 1.0f);
}

float Terrain::Noise(Vec2 point, float width, int purpose) const {
    // A whole number of steps must fit the terrain for the noise to repeat along x: 20 units at a
    // width of 8 make 3 steps.
    const int period = std::max(1.0f, std::round((to.x - from.x) / width));
    const Vec2 place = (point - from) * (period / (to.x - from.x));
    const glm::ivec2 base = glm::floor(place);
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
    const auto at = [&](int x, int y) { return Chance((base.x + x + period) % period, base.y + y, purpose); };
    return std::lerp(std::lerp(at(0, 0), at(1, 0), share.x), std::lerp(at(0, 1), at(1, 1), share.x), share.y);
}

Vec3 Terrain::Corner(int column, int row) const {
    const glm::ivec2 count = CellCount();
    if (corners.empty())
        for (int z = 0; z <= count.y; ++z)
            for (int x = 0; x <= count.x; ++x) {
                // The last column takes the first one's numbers, so the right edge is shifted
                // exactly like the left and a copy beside it fits.
                const auto chance = [&](int purpose) { return Chance(x % count.x, z, purpose); };
                const Vec2 shift = Vec2(chance(ShiftX), chance(ShiftZ)) * cornerShift;
                const Vec2 point = from + (to - from) * (Vec2(x, z) + shift) / Vec2(count);
                float height = Noise(point, bumpWidth, Bumps) * bumpHeight;
                for (const TerrainFeature& feature : features) {
                    const float weight = feature.WeightAt(point);
                    // Levelling comes before raising, so where its weight is 1 a feature with both
                    // starts its rise from the level. The next feature works on this result.
                    height = std::lerp(height, feature.level.value_or(height), weight);
                    height += feature.rise * weight * (1 + cragginess * chance(Crags));
                }
                corners.emplace_back(point.x, height, point.y);
            }
    // Past the edge the nearest corner is repeated, which gives HeightAt facets without area
    // there, and no index out of range.
    return corners[std::clamp(row, 0, count.y) * (count.x + 1) + std::clamp(column, 0, count.x)];
}

// Corners run so that the cross product of a facet's sides points up; the normal in AddFacet and
// the signs in HeightAt both depend on it.
std::array<Terrain::Facet, 2> Terrain::Facets(int column, int row) const {
    const Vec3 a = Corner(column, row);
    const Vec3 b = Corner(column, row + 1);
    const Vec3 c = Corner(column + 1, row + 1);
    const Vec3 d = Corner(column + 1, row);
    // The shorter diagonal gives the plumper facets.
    if (glm::distance(Level(a), Level(c)) < glm::distance(Level(b), Level(d)))
        return {Facet{a, b, c}, Facet{a, c, d}};
    return {Facet{a, b, d}, Facet{b, c, d}};
}

float Terrain::HeightAt(Vec2 point) const {
    // A corner may be shifted out of its cell, so the facet over a point can belong to a
    // neighbour.
    const glm::ivec2 home = glm::floor((point - from) / (to - from) * CellCount());
    for (int row = home.y - 1; row <= home.y + 1; ++row)
        for (int column = home.x - 1; column <= home.x + 1; ++column)
            for (const auto& [a, b, c] : Facets(column, row)) {
                // Each share is twice the area of the triangle opposite a corner, and none is
                // negative when the point lies inside. Shares of 1, 1 and 2 over heights 0, 0 and
                // 4 give 8 / 4 = 2.
                const Vec3 shares(Cross(Level(c) - point, Level(b) - point), Cross(Level(a) - point, Level(c) - point),
                                  Cross(Level(b) - point, Level(a) - point));
                const float whole = shares.x + shares.y + shares.z;
                if (whole > 1e-4f && std::min({shares.x, shares.y, shares.z}) >= 0)
                    return glm::dot(shares, Vec3(a.y, b.y, c.y)) / whole;
            }
    return Corner(home.x, home.y).y;
}

float Terrain::Wander(Vec2 point) const {
    return Noise(point, 1.5f * cell, Verges) * vergeWander * cell;
}

float Terrain::DepthInPaint(const TerrainFeature& feature, Vec2 point) const {
    // Here the paint ends where the weight is a half: 3 away for radius 4 and core 0.5. Wander
    // adds at most 0.22 of a cell, so it cannot bring in a point from two cells outside.
    const float depth = feature.radius * (1 + feature.core) / 2 - feature.DistanceTo(point);
    // Far outside, the costly noise changes nothing that matters.
    return depth < -2 * cell ? depth : depth + Wander(point);
}

bool Terrain::IsPainted(Vec2 point) const {
    return std::ranges::any_of(features,
                               [&](const auto& feature) { return feature.color && DepthInPaint(feature, point) > 0; });
}

void Terrain::AddFacet(const Facet& facet, float shade, MeshBuilder& builder) const {
    const Vec3 normal = glm::cross(facet[1] - facet[0], facet[2] - facet[0]);
    const auto add = [&](const Polygon& polygon, Color paint) {
        std::vector<std::uint32_t> added;
        for (Vec3 point : polygon)
            added.push_back(builder.Add({point, normal, {paint.r * shade, paint.g * shade, paint.b * shade, paint.a}}));
        builder.AddFace(added);
    };

    // Cut along each colour's outline, the uppermost colour first, so that a path's edge does not follow the facets.
    Polygon rest(facet.begin(), facet.end());
    // Each cut takes its part out of `rest`, so the last feature in the list wins where several
    // overlap. A part may be empty.
    for (auto feature = features.rbegin(); feature != features.rend(); ++feature)
        if (feature->color)
            add(CutOff(rest, [&](Vec3 point) { return DepthInPaint(*feature, Level(point)); }), *feature->color);
    for (auto band = bands.rbegin(); band != bands.rend(); ++band)
        add(CutOff(rest, [&](Vec3 point) { return point.y - band->above + Wander(Level(point)); }), band->color);

    // Asked once, at the facet's middle, so whatever the cuts have left gets a single colour.
    const float patch = Noise(Level(facet[0] + facet[1] + facet[2]) / 3.0f, bumpWidth * 0.7f, Patches);
    add(rest, Mix(color, patchColor.value_or(color), patch * 0.5f + 0.5f));
}

void Terrain::Build(MeshBuilder& builder) const {
    corners.clear();
    const glm::ivec2 count = CellCount();
    // Numbers the facets for Chance, so the order of the loops decides which one gets which shade,
    // from 0.97 to 1.03.
    int number = 0;
    // From +z, where the cameras stand, so that what a hill hides is not shaded.
    for (int row = count.y - 1; row >= 0; --row)
        for (int column = 0; column < count.x; ++column)
            for (const Facet& facet : Facets(column, row))
                AddFacet(facet, 1 + shadeSpread * Chance(++number, 0, Shade), builder);
}

void Terrain::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(from, to, cell, seed, bumpHeight, bumpWidth, color, patchColor);
    for (const TerrainFeature& feature : features)
        fingerprint.Add(feature.from, feature.to, feature.radius, feature.core, feature.rise, feature.level,
                        feature.color);
    for (const TerrainBand& band : bands)
        fingerprint.Add(band.above, band.color);
}

}  // namespace quarn

// Faceted ground: rolling bumps, shaped and painted by hills, hollows and paths.
// Its bumps repeat along x, so terrains of one size and seed join without a seam.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/geometry.h"

namespace quarn {

/// Acts around the line from `from` to `to` (x and z), less and less out to `radius`.
struct TerrainFeature {
    static void Describe(Schema<TerrainFeature>& schema);

    Vec2 from{0};
    std::optional<Vec2> to;
    float radius = 1;
    /// The share of the radius within which it acts in full.
    float core = 0;
    /// Raises the ground by so much.
    float rise = 0;
    /// Flattens the ground to this height.
    std::optional<float> level;
    /// Paints the ground, and keeps scattered things off it.
    std::optional<Color> color;

    float DistanceTo(Vec2 point) const;
    /// From 0 to 1.
    float WeightAt(Vec2 point) const;
};

/// Colours the ground from a height upwards.
struct TerrainBand {
    static void Describe(Schema<TerrainBand>& schema);

    float above = 0;
    Color color;
};

class Terrain : public Geometry {
public:
    static void Describe(Schema<Terrain>& schema);

    /// Two opposite corners, as x and z, the lesser first.
    Vec2 from{-10};
    Vec2 to{10};
    /// About the width of a facet.
    float cell = 2;
    int seed = 0;
    float bumpHeight = 0.5f;
    float bumpWidth = 8;
    /// The ground is patched with these two.
    Color color;
    std::optional<Color> patchColor;
    /// Applied in order.
    std::vector<TerrainFeature> features;
    std::vector<TerrainBand> bands;

    /// On the facets as they are drawn.
    float HeightAt(Vec2 point) const;
    bool IsPainted(Vec2 point) const;

    void Build(MeshBuilder& builder) const override;
    void AddTo(Fingerprint& fingerprint) const override;

private:
    using Facet = std::array<Vec3, 3>;

    Vec2 CellCount() const;
    float Chance(int column, int row, int purpose) const;
    float Noise(Vec2 point, float width, int purpose) const;
    float Wander(Vec2 point) const;
    /// Positive within the paint of a feature, which reaches about as far as half its weight does.
    float DepthInPaint(const TerrainFeature& feature, Vec2 point) const;
    Vec3 Corner(int column, int row) const;
    std::array<Facet, 2> Facets(int column, int row) const;
    void AddFacet(const Facet& facet, float shade, MeshBuilder& builder) const;

    /// Row by row, worked out on first use.
    mutable std::vector<Vec3> corners;
};

}  // namespace quarn

// Turns the steps of a draw list into textured quads, in runs that can each be drawn with one call.
#pragma once

#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"

namespace quarn {

class QuadList {
public:
    struct Vertex {
        Vec2 position;  ///< Pixels.
        Vec2 coordinates;
        glm::vec<4, std::uint8_t> color;  ///< Multiplied by its alpha.
    };

    struct Brush {
        GLuint texture = 0;  ///< 0 is plain colour.
        bool blends = true;
        /// The texels do not lie exactly on pixels.
        bool smooth = false;
        Box clip;

        bool operator==(const Brush&) const = default;
    };

    struct Run {
        Brush brush;
        int firstQuad = 0;
        int quadCount = 0;
        const DrawStep* cameraStep = nullptr;  ///< In place of quads.
    };

    void Build(const DrawList& list);

    /// Four to a quad: top left, top right, bottom left, bottom right.
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    /// The space in which the current step is rasterised. At rest its units are the screen's own pixels; while a
    /// step is scaled or turned they are one of a few fixed sizes, so that an animation reuses its bitmaps.
    struct Sheet {
        explicit Sheet(const Placement& placement);

        Vec2 FromUnits(Vec2 point) const { return point * scale + shift; }

        float scale;
        Vec2 shift{0};
        Transform2 toScreen;
        bool isExact;
    };

    void Add(const Placement& placement, const Plate& plate);
    void Add(const Placement& placement, const Picture& picture);
    void Add(const Placement& placement, const Lettering& lettering);
    void AddQuad(const Brush& brush, const Sheet& sheet, const Box& box, const Box& coordinates, Vec4 top, Vec4 bottom);

    Atlas atlas;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace quarn

/*
 * Turns a draw list into quads for the painter, grouped into runs that share a brush. Each shape
 * is laid out on a `Sheet`, a pixel grid at the scale at which its picture is asked from the
 * atlas, and the sheet's transform carries it to the screen. Quads keep the list's order and join
 * only the latest run, as reordering them would change what covers what. A camera gets a run of
 * its own, which splits the quads around it.
 */
#include "engine/ui/quad_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/shaped_text.h"

namespace quarn {

namespace {

/// From this many pixels on, a cheaper way of filling is worth a draw call of its own.
constexpr float largeArea = 128 * 128;
constexpr float largestPicture = 8000;

bool IsLarge(const Box& box) {
    return box.Size().x * box.Size().y >= largeArea;
}

// Greys first, then tints, and multiplies by alpha as the painter's blending expects. White at
// alpha 0.5 under a white tint of alpha 0.5 becomes 0.25 in all four parts.
Vec4 Shade(Color color, const Placement& placement) {
    const Color& tint = placement.tint;
    const Vec3 own(color.r, color.g, color.b);
    const float alpha = std::min(color.a * tint.a, 1.0f);
    return Vec4(glm::mix(own, Vec3(Lightness(own)), placement.grey) * Vec3(tint.r, tint.g, tint.b) * alpha, alpha);
}

/// Rounds halves the same way on both sides of 0, and however the last digits fall.
Vec2 Snapped(Vec2 point) {
    return glm::floor(point + 0.51f);
}

// A length above 0 keeps at least one pixel, so a thin rim does not vanish: 0.2 gives 1, 2.5 gives
// 3, and 0 stays 0.
int WholePixels(float length) {
    return length > 0 ? std::max(static_cast<int>(length + 0.5f), 1) : 0;
}

}  // namespace

QuadList::Sheet::Sheet(const Placement& placement) : scale(Canvas::PixelsPerUnit()) {
    const Transform2& actual = placement.toScreen;
    isExact =
        actual.IsUpright() && std::abs(actual.xAxis.x - scale) < 1e-4f && std::abs(actual.yAxis.y - scale) < 1e-4f;
    // Upright and at the canvas's own scale, sheet pixels match screen pixels, so only a shift is
    // needed and edges can be snapped.
    if (isExact) {
        shift = actual.origin;
        return;
    }
    // Otherwise the scale moves in steps of the square root of 2, so a shape that grows smoothly
    // asks for few sizes. At 1.5 times the canvas scale this is ceil(1.17 - 0.3) = 1 step, a
    // factor of 1.41, and the transform stretches the rest. The clamp keeps the factor between 0.5
    // and about 2.83.
    const float halfOctaves = std::ceil(2 * std::log2(actual.Scale() / scale) - 0.3f);
    scale *= std::exp2(std::clamp(halfOctaves, -2.0f, 3.0f) / 2);
    toScreen = actual * Transform2{{1 / scale, 0}, {0, 1 / scale}};
}

void QuadList::Build(const DrawList& list) {
    atlas.Tidy();
    vertices.clear();
    runs.clear();
    for (const DrawStep& step : list.Steps()) {
        // Written as a negation so that a NaN scale is skipped too; `Sheet` takes the logarithm of
        // the scale.
        if (!(step.placement.toScreen.Scale() > 0))
            continue;
        std::visit(
            [&]<class Shape>(const Shape& shape) {
                if constexpr (std::is_same_v<Shape, CameraView>)
                    runs.push_back({.cameraStep = &step});
                else
                    Add(step.placement, shape);
            },
            step.shape);
    }
}

void QuadList::Add(const Placement& placement, const Plate& plate) {
    const Sheet sheet(placement);
    Box box{sheet.FromUnits(plate.box.min), sheet.FromUnits(plate.box.max)};
    // Both edges are snapped rather than the size, so plates that share an edge still meet. At
    // least one pixel remains.
    if (sheet.isExact)
        box = {Snapped(box.min), glm::max(Snapped(box.max), Snapped(box.min) + 1.0f)};
    const Vec2 half = box.Size() / 2.0f;
    // The radius stops at half the shorter side: 30 on a box 40 pixels high becomes 20.
    const CornerRequest request{static_cast<int>(std::min({plate.radius * sheet.scale + 0.5f, half.x, half.y})),
                                WholePixels(plate.rim * sheet.scale), WholePixels(plate.blur * sheet.scale)};
    const Patch& corner = atlas.Get(request);

    // Nine pieces: the corner in four mirror images, its last row and column drawn out between them, and the middle.
    const Vec2 inside = glm::min(Vec2(request.Inside()), half);
    // On an exact sheet the outermost pixel is left off. `outer` moves in by the same amount, so
    // the picture stays aligned with the box.
    const float outside = request.Outside() - (sheet.isExact ? 1 : 0);
    const Vec2 cuts[] = {box.min - outside, box.min + inside, box.max - inside, box.max + outside};
    const Vec2 outer = corner.Coordinates(Vec2(request.Outside() - outside));
    const Vec2 inner = corner.Coordinates(float(request.Outside()) + inside);
    const Vec2 coordinates[] = {outer, inner, inner, outer};

    const Vec4 top = Shade(plate.top, placement);
    const Vec4 bottom = Shade(plate.bottom, placement);
    // Clamped, so what spreads beyond the box takes the colour of the nearest edge.
    const auto colorAt = [&](float y) {
        return glm::mix(top, bottom, std::clamp((y - box.min.y) / box.Size().y, 0.0f, 1.0f));
    };
    const Brush textured{corner.texture, true, !sheet.isExact, placement.clip};
    const Brush plain{0, top.a < 1 || bottom.a < 1, false, placement.clip};

    const Box middle{cuts[1], cuts[2]};
    const Box hidden{sheet.FromUnits(plate.hidden.min), sheet.FromUnits(plate.hidden.max)};
    // Without radius, rim or blur one quad is enough. A small one still uses the corner's texture,
    // so it can share a run with its neighbours; a large one is worth a run without texture.
    if (sheet.isExact && request == CornerRequest{})
        return AddQuad(IsLarge(box) ? plain : textured, sheet, box, {inner, inner}, top, bottom);
    // A rim is hollow, and a middle wholly inside `hidden` would be painted over, so neither is
    // filled.
    if (request.rim == 0 && middle.Within(hidden) != middle)
        AddQuad(IsLarge(middle) ? plain : textured, sheet, middle, {inner, inner}, colorAt(middle.min.y),
                colorAt(middle.max.y));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (x != 1 || y != 1)
                AddQuad(textured, sheet, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                        {{coordinates[x].x, coordinates[y].y}, {coordinates[x + 1].x, coordinates[y + 1].y}},
                        colorAt(cuts[y].y), colorAt(cuts[y + 1].y));
}

void QuadList::Add(const Placement& placement, const Picture& picture) {
    const Sheet sheet(placement);
    const Vec2 room = glm::min(Snapped(placement.size * sheet.scale), largestPicture);
    if (room.x < 1 || room.y < 1 || placement.ScreenBox().Within(placement.clip).IsEmpty())
        return;
    const Patch& patch = atlas.Get(PictureRequest{picture.sprite.path, int(room.x), int(room.y), picture.fit,
                                                  WholePixels(picture.radius * sheet.scale), placement.grey > 0});
    if (!patch.texture)
        return;

    // The patch may differ in size from the room, so it is centred by its own size.
    Vec2 corner = sheet.FromUnits(placement.size / 2.0f) - patch.size / 2.0f;
    if (sheet.isExact)
        corner = Snapped(corner);
    const Box part{picture.shown.min * patch.size, picture.shown.max * patch.size};
    const Vec4 color = Shade(picture.color, placement);
    // A small opaque picture is blended as well: its brush then equals that of its neighbours, and
    // they can share a run.
    const bool blends = !patch.isOpaque || color.a < 1 || !IsLarge(part);
    AddQuad({patch.texture, blends, !sheet.isExact, placement.clip}, sheet, {corner + part.min, corner + part.max},
            {patch.Coordinates(part.min), patch.Coordinates(part.max)}, color, color);
}

void QuadList::Add(const Placement& placement, const Lettering& lettering) {
    constexpr float fine = GlyphRequest::fineness;
    const Sheet sheet(placement);
    const ShapedText& text = *lettering.text;
    const Vec4 color = Shade(lettering.color, placement);
    GlyphRequest request{0, text.bold, WholePixels(text.fontSize * sheet.scale * fine),
                         WholePixels(lettering.outline * sheet.scale * fine)};
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        if (glyph.character <= ' ')
            continue;
        // The baseline lies on a pixel; along it a letter is placed to a third of one.
        const Vec2 finePen = Snapped(sheet.FromUnits(lettering.origin + glyph.pen) * Vec2(fine, 1));
        // Splits the position into a whole pixel and a shift. At thirds, 10.4 becomes 31.2, snaps
        // to 31, and gives pixel 10 with shift 1.
        const Vec2 pen(std::floor(finePen.x / fine), finePen.y);
        request.character = glyph.character;
        request.shift = static_cast<int>(finePen.x - pen.x * fine);
        if (const Patch& patch = atlas.Get(request); patch.texture)
            AddQuad({patch.texture, true, !sheet.isExact, placement.clip}, sheet,
                    {pen + patch.bearing, pen + patch.bearing + patch.size},
                    {patch.Coordinates(Vec2(0)), patch.Coordinates(patch.size)}, color, color);
    }
}

void QuadList::AddQuad(const Brush& brush, const Sheet& sheet, const Box& box, const Box& coordinates, Vec4 top,
                       Vec4 bottom) {
    if (box.IsEmpty() || sheet.toScreen.BoundsOf(box).Within(brush.clip).IsEmpty())
        return;
    // Only the latest run can grow, so its quads stay consecutive; `firstQuad` counts four
    // vertices to a quad.
    if (runs.empty() || runs.back().cameraStep || runs.back().brush != brush)
        runs.push_back({brush, static_cast<int>(vertices.size() / 4)});
    ++runs.back().quadCount;

    // Corners go top left, top right, bottom left, bottom right, so the first two take `top`.
    // Adding 0.5 rounds the colour to the nearest byte: 0.5 gives 128.
    for (int i = 0; i < 4; ++i) {
        const auto pick = [i](const Box& from) {
            return Vec2((i % 2 ? from.max : from.min).x, (i / 2 ? from.max : from.min).y);
        };
        vertices.push_back({sheet.toScreen * pick(box), pick(coordinates),
                            glm::clamp(i / 2 ? bottom : top, 0.0f, 1.0f) * 255.0f + 0.5f});
    }
}

}  // namespace quarn

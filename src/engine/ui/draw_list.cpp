/*
 * Collects a frame's shapes in drawing order, leaving out plates, pictures and letterings that are
 * fully transparent. A plate that hides the whole screen restarts the list, and HidesWorld then
 * holds until Clear.
 */
#include "engine/ui/draw_list.h"

#include "engine/platform/display.h"

namespace quarn {

namespace {

bool CoversScreen(const Placement& placement, const Plate& plate) {
    const bool isSolid = plate.top.a >= 1 && plate.bottom.a >= 1 && placement.tint.a >= 1 && plate.radius == 0 &&
                         plate.rim == 0 && plate.blur == 0;
    if (!isSolid || !placement.toScreen.IsUpright())
        return false;
    // Contains excludes the far edge, so a plate ending exactly at the display's size would fail
    // without the growth. It also forgives edges that fall a fraction of a pixel short.
    const Box covered = placement.toScreen.BoundsOf(plate.box).Within(placement.clip).Grown(0.4f);
    return covered.Contains(Vec2(0)) && covered.Contains(Display::Current().Size());
}

}  // namespace

void DrawList::Clear() {
    steps.clear();
    hidesWorld = false;
}

void DrawList::Add(const Placement& placement, const Plate& plate) {
    // With a gradient, one visible end is enough to keep the plate.
    if (plate.box.IsEmpty() || (plate.top.a <= 0 && plate.bottom.a <= 0))
        return;
    if (CoversScreen(placement, plate)) {
        // Whatever was added earlier lies under this plate, the world included.
        steps.clear();
        hidesWorld = true;
    }
    steps.push_back({placement, plate});
}

void DrawList::Add(const Placement& placement, Picture picture) {
    if (picture.color.a > 0)
        steps.push_back({placement, std::move(picture)});
}

void DrawList::Add(const Placement& placement, Lettering lettering) {
    if (lettering.color.a > 0)
        steps.push_back({placement, std::move(lettering)});
}

void DrawList::Add(const Placement& placement, CameraView view) {
    steps.push_back({placement, view});
}

}  // namespace quarn

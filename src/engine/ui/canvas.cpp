/*
 * Sets the interface's scale from the display and keeps a run-wide list of canvases, which is
 * filled on enabling and filtered and sorted on request.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/platform/display.h"
#include "engine/run_wide.h"

namespace quarn {

namespace {

struct Canvases {
    std::vector<Ref<Canvas>> all;
};

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("order", &Canvas::order);
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio wins, so 1280 by 720 units fit in any window: 1600 by 720 pixels gives
    // min(1.25, 1) = 1, and a canvas 1600 units wide.
    const Vec2 scale = Display::Current().Size() / Vec2(1280, 720);
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() {
    return Display::Current().Size() / PixelsPerUnit();
}

std::vector<Canvas*> Canvas::InOrder() {
    std::vector<Canvas*> running;
    for (const auto& canvas : RunWide<Canvases>().all)
        if (canvas && canvas->IsRunning())
            running.push_back(canvas.Get());
    std::ranges::stable_sort(running, {}, &Canvas::order);
    return running;
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    Area().isCanvas = true;
    Area().ReportToParent(true);
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    auto& all = RunWide<Canvases>().all;
    // Disabling leaves the entry in place, so without this a canvas enabled again would be listed
    // twice. It moves to the end, and so above others of equal order, as the sort is stable.
    std::erase_if(all, [this](const auto& canvas) { return !canvas || canvas.Get() == this; });
    all.push_back(this);
}

}  // namespace quarn

/*
 * Gathers what a frame draws: the interface first, then a view for each camera shown inside it,
 * then the running cameras outside model views, unless the interface hides the world.
 */
#include "engine/render/frame_list.h"

#include <algorithm>

#include "engine/render/model_view.h"
#include "engine/ui/interface.h"

namespace quarn {

void FrameList::Build() {
    worldViews.clear();
    modelViews.clear();

    BuildDrawList(interface);
    // If a camera appears in several steps, `try_emplace` keeps the first one's box.
    for (const DrawStep& step : interface.Steps())
        if (const auto* view = std::get_if<CameraView>(&step.shape))
            modelViews.try_emplace(view->camera.Get(), static_cast<Camera&>(*view->camera), step.placement.ScreenBox());
    if (interface.HidesWorld())
        return;

    // A copy, so that sorting leaves the shared list in its running order, which the stable sort
    // keeps among equal orders.
    std::vector<Camera*> cameras = Camera::Running();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras) {
        const Vec4 pixels = camera->PixelViewport();
        const Box box{Vec2(pixels), Vec2(pixels) + Vec2(pixels.z, pixels.w)};
        if (!box.IsEmpty() && !ModelView::Around(camera->Self()))
            worldViews.emplace_back(*camera, box);
    }
}

}  // namespace quarn

/*
 * Finds the view an object sits in by climbing its ancestors, and hands the interface the running
 * cameras whose nearest view is this one.
 */
#include "engine/render/model_view.h"

#include "engine/render/camera.h"
#include "engine/ui/draw_list.h"

namespace quarn {

const ModelView* ModelView::Around(const Object& object) {
    const auto& views = Running();
    if (views.empty())
        return nullptr;
    // The object itself counts, and the innermost of nested views wins.
    for (const Object* at = &object; at; at = at->Parent())
        for (const ModelView* view : views)
            if (&view->Self() == at)
                return view;
    return nullptr;
}

void ModelView::Draw(DrawList& list, const Placement& placement) {
    for (Camera* camera : Camera::Running())
        if (Around(camera->Self()) == this)
            list.Add(placement, CameraView{camera});
}

}  // namespace quarn

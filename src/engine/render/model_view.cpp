#include "engine/render/model_view.h"

#include "engine/scene/object.h"

namespace quarn {

const ModelView* ModelView::Around(const Object& object) {
    const auto& views = Running();
    if (views.empty())
        return nullptr;
    for (const Object* at = &object; at; at = at->Parent())
        for (const ModelView* view : views)
            if (&view->Self() == at)
                return view;
    return nullptr;
}

}  // namespace quarn

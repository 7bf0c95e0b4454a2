// Operations on all the children of an object.
#pragma once

#include "engine/scene/object.h"

namespace quarn::TransformHelpers {

inline void RemoveAllChildren(Object& parent) {
    for (std::size_t index = parent.Children().size(); index-- > 0;)
        parent.Children()[index]->Destroy();
}

/// On the object itself and its active descendants.
template <class T>
void EnableComponentsInChildren(Object& parent, bool enabled) {
    for (T* component : parent.AllBelow<T>())
        component->SetEnabled(enabled);
}

}  // namespace quarn::TransformHelpers

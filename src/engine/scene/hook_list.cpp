/*
 * Runs one per-frame hook over a list that is tidied late: adding appends, removing only marks it
 * untidy, and the next `Run` drops what has stopped and sorts the rest by `order`.
 */
#include "engine/scene/hook_list.h"

#include <algorithm>

namespace quarn {

void HookList::Add(Component& component) {
    if (!component.hasHook[hook] || component.isListed[hook])
        return;
    component.isListed[hook] = true;
    components.emplace_back(&component);
    isTidy = false;
}

void HookList::Remove(Component& component) {
    if (component.hasHook[hook])
        isTidy = false;
}

void HookList::Run() {
    if (!isTidy)
        Tidy();
    next = 0;
    RunNewcomers();
}

void HookList::RunNewcomers() {
    // Indexed against the live size, since a hook may append components and reallocate the vector.
    while (next < components.size()) {
        Component& component = *components[next++];
        component.StartOnce();
        if (component.running)
            component.Call(method);
    }
}

void HookList::Tidy() {
    std::erase_if(components, [this](const Ref<Component>& component) {
        if (component && !component->running)
            component->isListed[hook] = false;
        return !component || !component->running;
    });
    const auto inOrder = [](const Ref<Component>& a, const Ref<Component>& b) { return a->order < b->order; };
    // Only the unsorted tail is sorted, then merged: orders 1, 4, 9, 6, 5 split before the 6 and
    // end as 1, 4, 5, 6, 9.
    const auto newcomers = std::is_sorted_until(components.begin(), components.end(), inOrder);
    std::sort(newcomers, components.end(), inOrder);
    std::inplace_merge(components.begin(), newcomers, components.end(), inOrder);
    isTidy = true;
}

}  // namespace quarn

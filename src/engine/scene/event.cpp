/*
 * Calls content's listeners from its own copy of the list, skipping those whose target is gone.
 */
#include "engine/scene/event.h"

#include "engine/content/type_info.h"

namespace quarn {

void EventBase::RunWires(std::vector<Wire> wires) {
    for (const Wire& wire : wires)
        if (wire.target)
            Guarded(wire.action->name.c_str(), [&] { wire.action->call(wire); });
}

}  // namespace quarn

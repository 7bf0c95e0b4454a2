/*
 * Collects the screens of each scene that is entered and remembers by object name whether one was
 * ever active. FindScreens enters the names, NoteScreens samples them again as the run goes on,
 * and Print sorts them into seen and missed.
 */
#include "monkey/coverage.h"

#include <fmt/format.h>

#include "core/ui_library/back_key.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quarn {

void Coverage::Watch() {
    World::Current().sceneEntered.Add(this, &Coverage::FindScreens);
    FindScreens();
}

void Coverage::FindScreens() {
    // A page listens to the back key; a dialog or an ending has a canvas of its own.
    screens.clear();
    for (const Component* component : World::Current().Root().AllBelow<Component>(true))
        if (dynamic_cast<const BackKey*>(component) || dynamic_cast<const Canvas*>(component))
            screens.emplace_back(&component->Self());
    NoteScreens();
}

// The |= keeps a screen that was seen once as seen. It also enters a new name as false, which is
// how Print knows what was missed.
void Coverage::NoteScreens() {
    for (const Ref<Object>& screen : screens)
        if (screen)
            shown[screen->name] |= screen->IsActiveInWorld();
}

void Coverage::Print() const {
    std::vector<std::string> seen, missed;
    for (const auto& [name, wasShown] : shown)
        (wasShown ? seen : missed).push_back(name);
    fmt::print("Tapped {} different controls.\nSaw {} screens: {}\nMissed {}: {}\n", tapped.size(), seen.size(),
               fmt::join(seen, " "), missed.size(), fmt::join(missed, " "));
}

}  // namespace quarn

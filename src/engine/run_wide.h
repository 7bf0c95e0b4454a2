// State that lasts for one run of the game: it outlives scene loads, and a new run in the same process (a test
// that restarts the game) begins without it. Use it in place of a mutable static.
#pragma once

#include <memory>

namespace quarn {

void AtEndOfRun(void (*forget)());

/// Forgets all run-wide state, the newest first. The engine calls it as it shuts down.
void EndRun();

/// The run's one `T`, made on first use.
template <class T>
T& RunWide() {
    static std::unique_ptr<T> state;
    if (!state) {
        state = std::make_unique<T>();
        AtEndOfRun([] { state.reset(); });
    }
    return *state;
}

}  // namespace quarn

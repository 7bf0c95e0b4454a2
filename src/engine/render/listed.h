// Lets the renderer find the few components it draws without walking the world's tree.
#pragma once

#include <utility>
#include <vector>

#include "engine/run_wide.h"
#include "engine/scene/component.h"

namespace quarn {

/// Base of a component `T` that is listed for as long as it runs.
template <class T, class Base = Component>
class Listed : public Base {
public:
    /// The one that began to run last is last.
    static const std::vector<T*>& Running() { return RunWide<List>().entries; }

    ~Listed() override { Leave(); }
    void OnEnable() override {
        Base::OnEnable();
        entry = static_cast<T*>(this);
        RunWide<List>().entries.push_back(entry);
    }
    void OnDisable() override {
        Leave();
        Base::OnDisable();
    }

private:
    struct List {
        std::vector<T*> entries;
    };

    void Leave() {
        if (entry)
            std::erase(RunWide<List>().entries, std::exchange(entry, nullptr));
    }

    T* entry = nullptr;
};

}  // namespace quarn

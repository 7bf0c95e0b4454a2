// What a run has reached: which pages, dialogs and endings it has seen, out of those in the scenes that it entered.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace quarn {

class Coverage : public Tracked {
public:
    /// Call it after each start of the game.
    void Watch();
    void NoteScreens();
    void NoteTap(const Object& control) { tapped.insert(control.Path()); }
    void Print() const;

private:
    void FindScreens();

    std::vector<Ref<Object>> screens;
    /// Whether it was shown, by name.
    std::map<std::string, bool> shown;
    std::set<std::string> tapped;
};

}  // namespace quarn

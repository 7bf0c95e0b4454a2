// The battlefield stands still; this row of tiles rolls past it, towards -x, while the party marches.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/template.h"

namespace quarn {

class EnvironmentObject;

class EnvironmentManager : public Component {
public:
    /// The stretch that is kept covered. Tiles stand on its top.
    Bounds recycleBounds;
    std::vector<Template<EnvironmentObject>> spawningObjects;
    float moveSpeed = 5;
    bool isPause = false;
    bool spawnOnAwake = false;

    static void Describe(Schema<EnvironmentManager>& schema);

    void OnCreate() override;
    void OnFrame() override;

    /// Lays a new row in place of the old.
    void SpawnObjects();
    /// From left to right.
    const std::deque<Ref<EnvironmentObject>>& Objects() const { return objects; }

private:
    bool isSpawned = false;
    std::deque<Ref<EnvironmentObject>> objects;
};

}  // namespace quarn

/*
 * Lays a row of randomly picked tiles from the left edge of recycleBounds and keeps it rolling.
 * SpawnObjects builds the row; OnFrame shifts it and moves the front tile to the back once it has
 * left the bounds. Both rely on the deque running from left to right.
 */
#include "battle/field/environment_manager.h"

#include "battle/field/environment_object.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace quarn {

void EnvironmentManager::Describe(Schema<EnvironmentManager>& schema) {
    schema.Field("recycleBounds", &EnvironmentManager::recycleBounds);
    schema.Field("spawningObjects", &EnvironmentManager::spawningObjects);
    schema.Field("moveSpeed", &EnvironmentManager::moveSpeed).AtLeast(0);
    schema.Field("isPause", &EnvironmentManager::isPause);
    schema.Field("spawnOnAwake", &EnvironmentManager::spawnOnAwake);
}

void EnvironmentManager::OnCreate() {
    if (spawnOnAwake)
        SpawnObjects();
}

void EnvironmentManager::SpawnObjects() {
    for (const Ref<EnvironmentObject>& tile : objects)
        if (tile)
            tile->Self().Destroy();
    objects.clear();
    // Without templates the old row is gone all the same, and this flag keeps OnFrame from calling
    // front() and back() on an empty deque.
    isSpawned = !spawningObjects.empty();
    if (!isSpawned)
        return;

    const float left = recycleBounds.Min().x;
    const float right = recycleBounds.Max().x;
    Vec3 position(left, recycleBounds.Max().y, recycleBounds.center.z);
    // Bounds or tiles of a mistaken size must not fill the memory.
    constexpr std::size_t mostTiles = 200;
    while (objects.size() < mostTiles) {
        const int pick = Platform::Current().random.Range(0, static_cast<int>(spawningObjects.size()));
        EnvironmentObject& tile = spawningObjects[pick].Create(&Self());
        tile.Self().SetPosition(position);
        objects.push_back(&tile);

        // The row ends with the tile that is next to roll in, or with one that covers the stretch alone.
        const Bounds box = tile.GetBounds();
        const bool coversAll = box.Min().x <= left && box.Max().x >= right;
        // With bounds from -10 to 10 and tiles 8 wide that start at their position, tiles land at
        // -10, -2, 6 and 14, and the one at 14 ends the row. A tile without width would never move
        // the position on.
        if (!box.Intersects(recycleBounds) || coversAll || box.size.x <= 0)
            return;
        position.x += box.size.x;
    }
    Log::Error("The scenery's tiles are too narrow for its 'recycleBounds'");
}

void EnvironmentManager::OnFrame() {
    if (isPause || !isSpawned)
        return;

    for (const Ref<EnvironmentObject>& tile : objects)
        tile->Self().SetPosition(tile->Self().Position() - Vec3(moveSpeed * Time().delta, 0, 0));

    // Copies, not references into the deque, since pop_front below destroys the front element.
    const Ref<EnvironmentObject> first = objects.front();
    const Ref<EnvironmentObject> last = objects.back();
    if (first->GetBounds().Intersects(recycleBounds))
        return;

    Vec3 position = first->Self().Position();
    // A last tile at 6 with a width of 8 sends the first one to 14; height and depth stay as they
    // were. A lone tile is its own last and moves on by its own width.
    position.x = last->Self().Position().x + last->GetBounds().size.x;
    first->Self().SetPosition(position);
    objects.pop_front();
    objects.push_back(first);
}

}  // namespace quarn

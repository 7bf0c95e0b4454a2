// Turns an item's card into its next form. It cannot be skipped.
#pragma once

#include "screens/items/anim_with_materials.h"

namespace quarn {

class AnimItemEvolve : public AnimWithMaterials {
public:
    Ref<UIItem> uiEvolveItem;
    Event<> onEvolve;

    static void Describe(Schema<AnimItemEvolve>& schema);

    void Play(const std::shared_ptr<PlayerItem>& oldItem, std::shared_ptr<PlayerItem> newItem,
              const PlayerItems& materials);

private:
    Routine DelayBeforePlay(float delay, std::shared_ptr<PlayerItem> newItem);
};

}  // namespace quarn

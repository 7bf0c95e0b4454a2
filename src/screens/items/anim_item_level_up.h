// Fills an item's experience bar after it has been fed.
#pragma once

#include "screens/items/anim_with_materials.h"

namespace quarn {

class AnimItemLevelUp : public AnimWithMaterials {
public:
    Ref<UIItem> uiLevelUpItem;
    /// Seconds for one filling of the bar.
    float gageDuration = 0.75f;
    /// Several levels count as one jump.
    Event<> onLevelUp;

    static void Describe(Schema<AnimItemLevelUp>& schema);

    /// Does nothing when no experience was gained.
    void Play(std::shared_ptr<PlayerItem> before, std::shared_ptr<PlayerItem> after, const PlayerItems& materials);
    void Skip();

private:
    Routine DelayBeforePlay(float delay);
    Routine Fill(int from, int to);
    bool IsLevelUp() const { return newItem->Level() > oldItem->Level(); }
    void End();

    std::shared_ptr<PlayerItem> oldItem, newItem;
    bool isEnd = true;
};

}  // namespace quarn

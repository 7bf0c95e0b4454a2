// What the level-up and evolution animations share: the materials are shown, and after a wait the item changes.
#pragma once

#include "screens/cards/ui_item.h"

namespace quarn {

class Animator;

/// It activates its own object; putting it away again is the layout's business.
class AnimWithMaterials : public Component {
public:
    std::vector<Ref<UIItem>> uiMaterials;
    Ref<UILevel> uiLevel;
    /// Is told the integer "MaterialsAmount".
    Ref<Animator> animAnimator;
    /// The wait, in seconds: so much for each material, and so much once.
    float animationDurationEachMaterials = 0.8f;
    float extraAnimationDuration = 0;
    Event<> onStart;
    Event<> onEnd;

    static void Describe(Schema<AnimWithMaterials>& schema);

protected:
    /// Shows the item as it was, and answers how long to wait.
    float Begin(UIItem& card, const std::shared_ptr<PlayerItem>& oldItem, const PlayerItems& materials);
};

}  // namespace quarn
